"""Level 52, "The hot cave": two screens wide and two high, a stone cave under a roof of glowing
metal. The ball starts on the upper floor; a spiked beast patrols it between the ball and a
plug of ice in the floor, under a star in the air. Hop over the beast, and land on the ice
until it breaks: the ball drops into the lower hall, where a star waits by the left wall and a
second beast patrols before the teleport, under glowing metal hanging from the upper floor.
Newcomers may blow the beasts away with the BOMB power-up; hopping over them, with no power-up
used, wins every star."""

from ptss import KINEMATIC, Level

UPPER = 256  # top of the upper floor
LOWER = 608  # top of the lower hall's floor
ICE_X = 400  # left edge of the ice plug


def build():
    level = Level(960, 640)
    for i in range(8):
        level.hot("roof%d" % (i + 1), "hot_floor", 64 + 128 * i, 16)
    level.row("upper_left", "floor_stone", 0, UPPER + 16, 3)  # 0 .. 384
    level.piece("upper_lip", "block_stone", 392, UPPER + 16)
    for i in range(3):
        level.ice("ice%d" % (i + 1), ICE_X + 28 + 40 * i, UPPER + 20, frame=3)
    level.piece("upper_lip2", "block_stone", ICE_X + 144, UPPER + 16)
    level.row("upper_right", "floor_stone", ICE_X + 160, UPPER + 16, 3)  # 560 .. 944
    level.piece("upper_end", "block_stone", 952, UPPER + 16)
    level.star("star1", 270, 150)
    level.enemy("beast1", 200, UPPER - 20, kind=KINEMATIC)
    level.path("patrol1", [(0, 0), (140, 0)])
    level.move_on_path("beast1", "patrol1", 2.5)
    level.row("lower", "floor_stone", 0, LOWER + 16, 8)
    level.star("star2", 60, LOWER - 16)
    # Glowing metal hangs from the upper floor over the second beast: hop, do not fly.
    level.hot("hot_hang1", "hot_block", 680, UPPER + 48)
    level.hot("hot_hang2", "hot_block", 680, UPPER + 80)
    level.hot("hot_hang3", "hot_block", 680, UPPER + 112)
    level.star("star3", 700, LOWER - 110)
    level.enemy("beast2", 620, LOWER - 20, art="enemy_2", kind=KINEMATIC)
    level.path("patrol2", [(0, 0), (160, 0)])
    level.move_on_path("beast2", "patrol2", 2)
    level.teleport(900, LOWER - 32)
    return level
