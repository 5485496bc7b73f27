"""Level 7, "Use the whole screen": one screen, every corner of it in play. The ball starts
on a shelf high on the left; a star waits on a shelf high on the right, one on a stone pillar
in the middle and one on the ground under the starting shelf, and the pillar stands between
that last star and the teleport."""

from ptss import Level

FLOOR = 288


def build():
    level = Level(480, 320)
    level.row("ground", "floor_grass", 0, FLOOR + 16, 4)
    level.piece("start_shelf", "platform_wood", 48, 110)
    level.piece("right_shelf", "platform_stone", 420, 130)
    level.piece("pillar", "wall_stone", 250, FLOOR - 64)
    level.piece("pillar_cap", "block_stone", 250, FLOOR - 128 - 16)
    level.star("star1", 420, 104)
    level.star("star2", 250, FLOOR - 160 - 18)
    level.star("star3", 80, FLOOR - 16)
    level.teleport(420, FLOOR - 32)
    return level
