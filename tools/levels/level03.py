"""Level 3, "Avoid the spikes": two screens of ground with three beds of spikes on it. Between
the beds lie safe stretches; a star floats above each bed, so the ball jumps every bed from
the stretch before it and takes the star on the way."""

from ptss import Level

FLOOR = 288


def build():
    level = Level(960, 320)
    level.row("ground", "floor_grass", 0, FLOOR + 16, 8)
    beds = ((200, 2), (480, 2), (720, 2))  # left edge, strips
    for b, (left, strips) in enumerate(beds):
        for s in range(strips):
            level.spikes("spikes%d_%d" % (b + 1, s + 1), left + 32 + 64 * s, FLOOR - 12)
        level.star("star%d" % (b + 1), left + 32 * strips, FLOOR - 110)
    level.piece("stone", "block_stone", 400, FLOOR - 16)
    level.teleport(910, FLOOR - 32)
    return level
