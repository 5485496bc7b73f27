"""Level 6, "Mind the gaps": beds of spikes between two wide stone islands that rise like
steps, the second twice as high as the first, each with a low lip at its far end. The ball hops from island to island, takes a
star over the first bed, one on the top step and one over the last bed on the way down to
the teleport."""

from ptss import Level

FLOOR = 288
STEP = 32  # height of one floor piece


def island(level, name, left, pieces):
    """Stacks of `pieces` stone floor pieces, two wide, on the ground from the left edge."""
    for column in range(2):
        for i in range(pieces):
            level.piece("%s%d_%d" % (name, column + 1, i + 1), "floor_stone",
                        left + 64 + 128 * column, FLOOR - STEP / 2 - i * STEP)


def bed(level, n, left, strips):
    """`strips` strips of spikes on the ground from the left edge `left`."""
    for s in range(strips):
        level.spikes("spikes%d_%d" % (n, s + 1), left + 32 + 64 * s, FLOOR - 12)


def build():
    level = Level(1280, 320)
    level.row("ground", "floor_grass", 0, FLOOR + 16, 10)
    bed(level, 1, 192, 1)
    island(level, "low", 256, 2)   # 256 .. 512, top at 224
    # Lips at the islands' far ends stop a ball that lands rolling before the next bed.
    level.piece("low_lip", "block_stone", 496, FLOOR - 2 * STEP - 16)
    bed(level, 2, 512, 2)
    island(level, "high", 640, 4)  # 640 .. 896, top at 160
    level.piece("high_lip", "block_stone", 880, FLOOR - 4 * STEP - 16)
    bed(level, 3, 896, 2)
    level.star("star1", 224, FLOOR - 100)
    level.star("star2", 800, FLOOR - 4 * STEP - 16)
    level.star("star3", 960, FLOOR - 110)
    level.teleport(1200, FLOOR - 32)
    return level
