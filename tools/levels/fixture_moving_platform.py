"""The game tests' moving world (tests/level/fixtures/moving_platform.ptss): a metal lift that
rides a path up and down over a stone floor, a wooden plank that turns on a pin over a post,
and a curved slide drawn in the top left corner, so the tests see paths, joints and shapes as
the level tools write them."""

from ptss import DYNAMIC, KINEMATIC, PIVOT, Level

FLOOR = 288
LIFT_RISE = 120


def build():
    level = Level(480, 320)
    level.row("floor", "floor_stone", 0, FLOOR + 16, 4)
    level.piece("lift", "platform_metal", 240, FLOOR - 40, kind=KINEMATIC)
    level.path("lift_path", [(0, 0), (0, -LIFT_RISE)])
    level.move_on_path("lift", "lift_path", 3)
    level.piece("post", "block_stone", 400, FLOOR - 16)
    level.piece("plank", "platform_wood", 400, FLOOR - 42, kind=DYNAMIC)
    level.joint("hinge", PIVOT, "post", "plank", anchor_a=(0, -26))
    level.bezier("slide", curves=[((0, 60), (40, 100), (80, 120), (140, 120))], visible=True,
                 line_color=(0.4, 0.3, 0.2, 1), line_width=3)
    level.star("star1", 80, FLOOR - 16)
    level.teleport(440, 60)
    return level
