"""Level 18, "Crack the ice from below": one screen wide and two high. A stone ceiling
parts the world in two, and the only way through it is a hole plugged with ice right above a
spring. A ball that lands on the spring is thrown up against the ice again and again until it
cracks and breaks; then the spring throws it through the hole into the upper room, where it
must be steered onto the ceiling to the last star and the teleport."""

from ptss import Level

GROUND = 608
CEILING = 288  # top of the stone ceiling
BLOCK = 32
HOLE = (9, 10)  # the ceiling's blocks left out for the hole, counted from the left
SPRING_X = 320


def build():
    level = Level(480, 640)
    level.row("ground", "floor_grass", 0, GROUND + 16, 4)
    for i in range(15):
        if i not in HOLE:
            level.piece("ceiling%d" % (i + 1), "block_stone", BLOCK / 2 + BLOCK * i,
                        CEILING + BLOCK / 2)
    level.ice("ice", SPRING_X, CEILING + BLOCK / 2)
    level.spring("spring", SPRING_X, GROUND - 19.5)
    level.star("star1", 190, 450)
    level.star("star2", SPRING_X, 420)
    level.star("star3", 230, 140)
    level.teleport(60, CEILING - 32)
    return level
