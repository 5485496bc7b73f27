"""Level 13, "Two springs": three screens high. The teleport waits on a stone shelf high above
the start. A spring on the ground throws the ball that hops onto it up and to the right, onto a
long shelf halfway up with a star; a second spring at the other end of that shelf throws the
ball that hops back onto it up to the left, past a star in the air, onto the top shelf. Each
shelf stands higher than a shot can throw the ball, and the top one higher than the first spring
can: the way up is from spring to spring."""

from ptss import Level

GROUND = 1008
MID = 608  # top of the middle shelf
TOP = 208  # top of the top shelf


def shelf(level, name, x, top, post_x, floors=2):
    """Stone floors from x at `top`, on a stone post from the ground."""
    level.row(name, "floor_stone", x, top + 16, floors)
    walls = int((GROUND - top - 32) // 128)
    level.column(name + "_post", "wall_stone", post_x, GROUND, walls)
    below = GROUND - 128 * walls  # the post's top, filled with blocks up to the floors
    blocks = int(-(-(below - top - 32) // 32))
    level.column(name + "_cap", "block_stone", post_x, below, blocks)


def build():
    level = Level(960, 1040)
    level.row("ground", "floor_grass", 0, GROUND + 16, 8)
    shelf(level, "top", 0, TOP, 16)
    level.star("star1", 200, GROUND - 16)
    level.spring("spring1", 320, GROUND - 19.5)
    shelf(level, "mid", 448, MID, 496, floors=4)  # 448 .. 960: the wall stops a long throw
    level.spring("spring2", 520, MID - 19.5)
    level.star("star2", 800, MID - 16)
    level.star("star3", 400, 230)
    level.teleport(80, TOP - 32)
    return level
