"""Level 44, "Behind the ice": the teleport waits in a stone chamber whose doorway is shut by
two blocks of cracked ice, and two beasts sleep on the ground before it. From a ledge high on
the left the ball takes a star between the beasts and one on the chamber's roof, and hits the
ice door until it breaks, landing each time clear of the beasts, then rolls in to the last star
and the teleport.

A newcomer throws bombs: each blast cracks both ice blocks at once and blows a beast away that
it hits. The power-up free route breaks the door with the ball alone, which is what the second
star rewards."""

from ptss import Level

FLOOR = 288
LEDGE = 160  # top of the starting ledge
DOOR = 360  # the ice door's middle
ROOF = 208  # underside of the chamber's roof


def build():
    level = Level(480, 320)
    level.row("ground", "floor_grass", 0, FLOOR + 16, 4)
    level.piece("ledge_post", "wall_stone", 112, FLOOR - 64)  # under the ledge's end
    level.piece("ledge", "floor_stone", 64, LEDGE + 16)
    level.enemy("beast1", 190, FLOOR - 18)
    level.enemy("beast2", 270, FLOOR - 18, art="enemy_2")
    for i in range(2):
        level.ice("door%d" % (i + 1), DOOR, FLOOR - 20 - 40 * i, frame=3)
    level.row("roof", "floor_stone", DOOR - 20, ROOF - 16, 2)  # 340 .. 596
    level.star("star1", 226, 150)
    level.star("star2", 420, ROOF - 48)
    level.star("star3", 400, FLOOR - 16)
    level.teleport(448, FLOOR - 32)
    return level
