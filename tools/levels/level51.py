"""Level 51, "Over the lava": three screens wide. A lava lake fills the ground between the cliff
where the ball starts and a high stone shelf on the far side with the teleport. Two springs on
stone posts stand in the lava, and between them a metal lift rides up and down. The ball hops
from the cliff onto the first spring, whose throw carries it past a star in the air onto the
lift; timed with the lift, a shot takes it onto the second spring, whose throw lifts it past the
last star in the air onto the shelf; glowing metal hanging from the top between them keeps
the way low. Newcomers may use the TURBO power-up for the long jump to
the shelf and the STOP power-up to drop the ball where they want it; without power-ups the
springs and the lift win every star."""

from ptss import KINEMATIC, Level

CLIFF = 448  # top of the cliff where the ball starts
LAVA = 608  # the lava's crests
POST_A = 528  # top of the first spring's post
POST_B = 448  # top of the second spring's post
SHELF = 160  # top of the far shelf
LIFT_LOW, LIFT_HIGH = 576, 440


def build():
    level = Level(1440, 640)
    level.row("cliff", "floor_stone", 0, CLIFF + 16, 2)  # 0 .. 256
    level.column("cliff_wall", "wall_stone", 240, 640, 1)
    level.piece("cliff_cap", "block_stone", 240, 496)
    for i in range(15):
        level.lava("lava%d" % (i + 1), 256 + 32 + 64 * i, LAVA + 16)
    level.column("post_a", "wall_stone", 420, 640, 1)
    level.piece("post_a_cap", "block_stone", 420, POST_A + 16)
    level.spring("spring_a", 420, POST_A - 19.5)
    level.star("star1", 470, 300)
    level.piece("lift", "platform_metal", 740, LIFT_LOW, kind=KINEMATIC)
    level.path("lift_path", [(0, 0), (0, LIFT_HIGH - LIFT_LOW)])
    level.move_on_path("lift", "lift_path", 3)
    # The second star rides the lift, just over its deck.
    level.star("star2", 740, LIFT_LOW - 40)
    level.move_on_path("star2", "lift_path", 3)
    # Glowing metal hangs from the top between the lift and the second spring: the way on is
    # under it, low over the lava, onto the spring.
    for i in range(2):
        level.hot("hot_wall%d" % (i + 1), "hot_wall", 880, 64 + 128 * i)
    level.hot("hot_tip", "hot_block", 880, 272)
    level.column("post_b", "wall_stone", 1000, 640, 1)
    level.column("post_b_cap", "block_stone", 1000, 512, 2)
    level.spring("spring_b", 1000, POST_B - 19.5)
    level.star("star3", 1040, 120)
    level.row("shelf", "floor_stone", 1184, SHELF + 16, 2)  # 1184 .. 1440
    level.column("shelf_post", "wall_stone", 1200, 640, 3)
    level.column("shelf_cap", "block_stone", 1200, 256, 2)
    level.teleport(1380, SHELF - 32)
    return level
