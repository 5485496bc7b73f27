"""Level 2, "Jump over the obstacles": two screens wide. The ball drops onto a ledge high on
the left; three stone pillars stand on the ground between it and the teleport, a star above
each, so every pillar is cleared with a jump that takes its star."""

from ptss import Level

FLOOR = 288


def build():
    level = Level(960, 320)
    level.row("ground", "floor_grass", 0, FLOOR + 16, 8)
    level.piece("ledge", "platform_wood", 80, 110)
    for i, x in enumerate((300, 540, 780)):
        level.column("pillar%d_" % (i + 1), "wall_stone", x, FLOOR, 1)
        level.piece("cap%d" % (i + 1), "block_stone", x, FLOOR - 128 - 16)
        level.star("star%d" % (i + 1), x, FLOOR - 200)
    level.teleport(910, FLOOR - 32)
    return level
