"""Level 35, "Upside down": gravity pulls upward. The ball falls up to a thick stone ceiling and
rolls along it as if it were the ground; to jump, it is shot downward. A wall hangs from the
ceiling in the middle of the way, and beyond it a row of spikes points down from a recess in
the ceiling; a bed of spikes lines the floor far below, where a jump that is too strong ends.
The teleport hangs from the ceiling at the far end. One STOP holds a ball that flies too far
down, before it reaches the spikes; the skilled way (the second star) needs none."""

from ptss import Level

CEILING = 96  # the underside of the ceiling, where the ball rolls
FLOOR = 288  # top of the floor far below


def build():
    level = Level(480, 320)
    # The ceiling is thick, so the toolbar over the top of the screen hides only stone.
    level.row("ceiling_top", "floor_stone", 0, 16, 4)
    level.row("ceiling_a", "floor_stone", 0, CEILING - 48, 2)  # 0 .. 256
    level.row("ceiling_a_under", "floor_stone", 0, CEILING - 16, 2)
    level.piece("ceiling_b", "floor_stone", 448, CEILING - 48)  # 384 .. 512, cut by the edge
    level.piece("ceiling_b_under", "floor_stone", 448, CEILING - 16)
    # The recess between them: spikes pointing down from the stone above it.
    level.spikes("recess_spikes1", 288, CEILING - 52, angle=180)
    level.spikes("recess_spikes2", 352, CEILING - 52, angle=180)
    level.column("hanging_wall", "block_stone", 208, CEILING + 96, 3)  # 96 .. 192
    level.row("floor", "floor_stone", 0, FLOOR + 16, 4)
    for s in range(7):
        level.spikes("floor_spikes%d" % (s + 1), 32 + 64 * s + 16, FLOOR - 12)
    level.star("star1", 100, 215)
    level.star("star2", 208, 222)
    level.star("star3", 410, CEILING + 16)
    level.piece("teleport", "teleport", 440, CEILING + 32, angle=180, sensor=True)
    return level
