"""Level 8, "Climb to the top": one screen wide and two high, the first level where the camera
climbs. Four ledges step up from the ground, each against the side wall opposite the last, so
a jump that goes long stops at the wall; a star lies on each of the first three and the
teleport stands on the highest."""

from ptss import Level

GROUND = 608
LEDGE_TOPS = (500, 400, 300, 200)


def build():
    level = Level(480, 640)
    level.row("ground", "floor_grass", 0, GROUND + 16, 4)
    for i, top in enumerate(LEDGE_TOPS):
        x = 416 if i % 2 == 0 else 64  # against the right wall, then the left
        level.piece("ledge%d" % (i + 1), "floor_wood", x, top + 16)
        if i < 3:
            level.star("star%d" % (i + 1), x + (16 if x > 240 else -16), top - 16)
        else:
            level.teleport(x, top - 32)
    return level
