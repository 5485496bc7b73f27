"""Level 21, "Mind the water": the first water. Four rocky islands stand out of the water that
fills the bottom of three screens, the second higher than the rest; the ball hops from island
to island, past a star above each stretch of water, to the teleport on the last island. A hop
that falls short, or a ball that rolls off an island's end, sinks."""

from ptss import Level

TOP = 224  # the grass of the low islands
HIGH = 176  # the grass of the high one


def island(level, name, left, pieces, top=TOP):
    """Grass `pieces` floor pieces wide on rock that reaches down into the water."""
    level.row(name, "floor_grass", left, top + 16, pieces)
    for r in range(int((320 - top - 32) // 32)):
        level.row("%s_rock%d_" % (name, r + 1), "floor_stone", left, top + 48 + 32 * r, pieces)


def build():
    level = Level(1440, 320)
    level.water_bed()
    island(level, "start", 0, 2)  # 0 .. 256
    island(level, "high", 416, 1, HIGH)  # 416 .. 544
    island(level, "third", 736, 2)  # 736 .. 992
    island(level, "end", 1184, 2)  # 1184 .. 1440
    # Lips at the far ends stop a ball that lands rolling before it runs into the water.
    level.piece("high_lip", "block_grass", 528, HIGH - 16)
    level.piece("third_lip", "block_grass", 976, TOP - 16)
    level.star("star1", 336, 140)
    level.star("star2", 640, 110)
    level.star("star3", 1088, 150)
    level.teleport(1380, TOP - 32)
    return level
