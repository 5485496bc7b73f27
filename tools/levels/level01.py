"""Level 1, "Roll the ball to collect all stars and enter the teleport": one screen of flat
ground, three stars in a row at the ball's height and the teleport at the far end. One roll
to the right takes them all in the five seconds the level gives."""

from ptss import Level

FLOOR = 288  # top of the ground


def build():
    level = Level(480, 320)
    level.row("ground", "floor_grass", 0, FLOOR + 16, 4)
    level.piece("post", "wall_wood", 16, FLOOR - 64)
    for i, x in enumerate((170, 250, 330)):
        level.star("star%d" % (i + 1), x, FLOOR - 16)
    level.teleport(430, FLOOR - 32)
    return level
