"""Level 3, "Avoid the spikes": two screens of ground with three beds of spikes on it and a star
above each. A low stone curb ends every safe stretch before a bed, so a ball that lands short
of the next bed stops at the curb instead of rolling into the spikes; from there one jump
clears the curb and the bed and takes its star."""

from ptss import Level

FLOOR = 288
BEDS = ((200, 2), (520, 2), (800, 1))  # left edge and strips of each bed


def build():
    level = Level(960, 320)
    level.row("ground", "floor_grass", 0, FLOOR + 16, 8)
    for b, (left, strips) in enumerate(BEDS):
        if b > 0:
            level.piece("curb%d" % b, "block_stone", left - 16, FLOOR - 16)
        for s in range(strips):
            level.spikes("spikes%d_%d" % (b + 1, s + 1), left + 32 + 64 * s, FLOOR - 12)
        level.star("star%d" % (b + 1), left + 32 * strips, FLOOR - 100)
    level.teleport(912, FLOOR - 32)
    return level
