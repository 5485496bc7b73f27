"""Level 19, "Up through the maze": two screens wide and two high, three long corridors one
above the other. The way round is a maze of springs: along the bottom corridor to the spring
at its right end, up into the middle one and back along it to the spring at its left end, up
into the top corridor and along it to the stars and the teleport; a skilled player takes it
with three stars. A shaft at the far left leads from the start straight up into the
top corridor, higher than any plain shot: one TURBO shot up it is the newcomer's short way,
at the cost of the second star."""

from ptss import Level

GROUND = 608
FLOOR_B = 416  # top of the middle corridor's floor
FLOOR_C = 224  # top of the top corridor's floor
BLOCK = 32
SHAFT = 160  # the shaft's width at the left edge


def floor(level, name, top, left, right):
    """Stone blocks from `left` to `right`, their tops at `top`."""
    for i in range(int((right - left) // BLOCK)):
        level.piece("%s%d" % (name, i + 1), "block_stone", left + BLOCK / 2 + BLOCK * i,
                    top + BLOCK / 2)


def build():
    level = Level(960, 640)
    level.row("ground", "floor_grass", 0, GROUND + 16, 8)
    floor(level, "floor_b", FLOOR_B, SHAFT, 832)  # the right end is open above spring 1
    floor(level, "floor_c", FLOOR_C, 288, 960)  # open above spring 2
    # The shaft's wall up through the middle corridor, so the shaft opens only at the top.
    level.column("shaft_wall", "block_stone", SHAFT + BLOCK / 2, FLOOR_B, 6)
    # A slanted stone over the shaft turns a ball that flies up it towards the top corridor.
    level.piece("deflector", "floor_stone", 80, 110, angle=-45)
    level.spring("spring1", 900, GROUND - 19.5)
    level.spring("spring2", 240, FLOOR_B - 19.5)
    level.star("star1", 80, 330)  # in the shaft, as high as a plain shot goes
    level.star("star2", 520, FLOOR_C - 40)
    level.star("star3", 720, FLOOR_C - 40)
    level.teleport(900, FLOOR_C - 32)
    return level
