"""Level 54, "Light as a feather": gravity is weak over a bay of deep water, three screens
high. Every shot flies far and falls slowly; the ball starts on a rock at the left and the
teleport waits on a small rock at the right. Between them a spring stands on a rock in the
water: it throws the ball up to the very top, past stars in the air that no plain shot
reaches, and the ball floats down again. Land on the rocks, not in the water. Newcomers may
use the STOP power-up to hold the ball over a rock and drop it there; with no power-up used,
the spring and careful shots win every star."""

from ptss import Level

START = 800  # top of the start rock
SPRING_ROCK = 748  # top of the spring's rock
GOAL = 620  # top of the teleport's rock


def build():
    level = Level(960, 960)
    level.water_bed()
    level.row("start_rock", "floor_stone", 0, START + 16, 1)  # 0 .. 128
    level.column("start_post", "wall_stone", 112, 960, 1)
    level.star("star1", 300, 400)
    level.piece("spring_rock", "platform_stone", 460, SPRING_ROCK + 10)
    level.column("spring_post", "wall_stone", 460, 960, 1)
    level.column("spring_post_cap", "block_stone", 460, 832, 2)
    level.spring("spring1", 460, SPRING_ROCK - 19.5)
    level.star("star2", 540, 90)
    level.piece("goal_rock", "platform_stone", 848, GOAL + 10)
    level.column("goal_post", "wall_stone", 848, 960, 2)
    level.column("goal_post_cap", "block_stone", 848, 704, 2)
    level.star("star3", 760, 300)
    level.teleport(860, GOAL - 32)
    return level
