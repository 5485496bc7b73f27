"""Level 15, "Up the shaft": three screens high. A narrow stone shaft rises from the ground with
a low doorway at its foot and a spring on its floor. The ball that hops through the doorway onto
the spring is thrown up the shaft, past a star, into a spring turned on its side on the shaft's
wall, which flings it sideways out of an opening in the other wall, onto a high ledge with the
last star and the teleport. A ball that flies past the teleport before the last star bounces off
the world's wall and drops back down the shaft onto the spring, which throws it up again."""

from ptss import Level

GROUND = 928
SHAFT_LEFT, SHAFT_RIGHT = 224, 288  # the shaft's inside: twice the ball's width
DOOR = GROUND - 128  # top of the doorway into the shaft
LEDGE = 672  # top of the ledge beyond the opening
OPENING = LEDGE - 128  # top of the opening onto the ledge


def build():
    level = Level(480, 960)
    level.row("ground", "floor_grass", 0, GROUND + 16, 4)
    level.star("star1", 120, GROUND - 16)
    # The shaft's left wall stands on the doorway, its right wall has the opening.
    level.column("left_wall", "wall_stone", SHAFT_LEFT - 16, DOOR, 6)
    level.piece("left_wall_top", "block_stone", SHAFT_LEFT - 16, 16)
    level.column("right_wall_low", "wall_stone", SHAFT_RIGHT + 16, GROUND, 2)
    level.column("right_wall_high", "wall_stone", SHAFT_RIGHT + 16, OPENING, 4)
    level.piece("right_wall_top", "block_stone", SHAFT_RIGHT + 16, 16)
    level.spring("spring1", (SHAFT_LEFT + SHAFT_RIGHT) / 2, GROUND - 19.5)
    level.star("star2", (SHAFT_LEFT + SHAFT_RIGHT) / 2, 760)
    # On its side, reaching across most of the shaft: a ball going up cannot pass it.
    level.spring("spring2", SHAFT_LEFT + 19.5, OPENING + 56, angle=90)
    level.piece("ledge_edge", "block_stone", SHAFT_RIGHT + 48, LEDGE + 16)
    level.piece("ledge", "floor_stone", SHAFT_RIGHT + 64 + 64, LEDGE + 16)
    level.star("star3", 370, LEDGE - 16)
    level.teleport(440, LEDGE - 32)
    return level
