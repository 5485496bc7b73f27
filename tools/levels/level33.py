"""Level 33, "Moon walk": gravity is low, as on the moon. The ball leaves a small start island
in long, slow arcs and floats over a field of spikes from one floating stone ledge to the next,
up to the teleport on a high shelf at the far right; a star waits in the air over each gap.
Light shots go far here: a shot as hard as on earth flies into the sky and comes down where
the spikes are. One STOP holds a ball that flies too far over a ledge, to drop onto it; the
skilled way (the second star) is two soft shots, onto the first ledge and from it through the
other two stars onto the shelf."""

from ptss import Level

GROUND = 608  # top of the ground under the spikes
START = 560  # top of the start island
SHELF = 216  # top of the teleport's shelf


def build():
    level = Level(960, 640)
    level.row("ground", "floor_stone", 0, GROUND + 16, 8)
    level.row("island", "floor_grass", 0, START + 16, 2)  # 0 .. 256
    level.row("island_foot", "floor_stone", 0, START + 48, 2)
    for s in range(11):
        level.spikes("spikes%d" % (s + 1), 256 + 32 + 64 * s, GROUND - 12)
    level.piece("ledge1", "platform_stone", 400, 470)
    level.piece("ledge2", "platform_stone", 600, 370)
    level.row("shelf", "floor_stone", 704, SHELF + 16, 2)  # 704 .. 960
    level.star("star1", 320, 420)
    level.star("star2", 520, 300)
    level.star("star3", 660, 200)
    level.teleport(900, SHELF - 32)
    return level
