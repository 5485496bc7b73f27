"""Level 14, "Turbo": the first power-up. Three screens high and one wide: the teleport and a star
wait on a stone ledge far higher than any shot can throw the ball, with a star on the ground and
one in the air over a spring. Turbo (two uses) makes the climb easy: a turbo shot up and to the
right carries the ball from the ground onto the ledge. Without it, the way up is the spring: it
throws a ball that hops onto it high past the star in the air, though not as high as the ledge,
and a second shot of the ball high in its throw, up and to the right, lands it there. The turbo
route wins the level; the spring route, with no power-up used, wins it with every star."""

from ptss import Level

GROUND = 928
LEDGE = 368  # top of the ledge: 560 above the ground


def build():
    level = Level(480, 960)
    level.row("ground", "floor_grass", 0, GROUND + 16, 4)
    level.star("star1", 150, GROUND - 16)
    level.spring("spring1", 240, GROUND - 19.5)
    level.star("star2", 240, 640)  # on the way of any throw of the spring
    level.row("ledge", "floor_stone", 288, LEDGE + 16, 2)  # 288 .. 544, the world ends at 480
    level.column("ledge_post", "wall_stone", 464, GROUND, 4)
    level.column("ledge_cap", "block_stone", 464, GROUND - 512, 1)
    level.star("star3", 330, LEDGE - 16)
    level.teleport(420, LEDGE - 32)
    return level
