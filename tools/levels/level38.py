"""Level 38, "Too heavy to jump": gravity three times the usual, two screens wide and two
high, over a floor of spikes. The heavy ball's own shot carries it a short way, so the springs
on the walls do the travelling: each throws whatever touches it away from its wall far and
fast, keeping how fast the ball was rising. Rolled into the first spring the ball flies flat
past a star to the shelf across the world. There the spring on the far wall hangs higher than
a rolling ball: only a ball that jumps into it is thrown back, and only one that meets it at
the right height flies through the window between two posts, past the last star, onto the
small ledge of the teleport; the others hit a post or fly past the ledge onto the spikes. A
full-strength shot into the first spring flies high enough to meet the high spring on its own
and comes straight back: the one shot that does both legs rewards a bold player."""

from ptss import Level

GROUND = 608
START = 213  # top of the starting shelf, high on the left
SHELF = 400  # top of the shelf across the world
LEDGE = 560  # top of the teleport's ledge, low on the left
WINDOW_X, WINDOW_TOP, WINDOW_BOTTOM = 400, 440, 520


def wall_spring(level, name, wall_x, top, facing_right, height=26):
    """A wall standing on a shelf's end with a spring on its side, its middle `height` over
    the shelf: 26 meets a rolling ball, higher ones only a ball that jumps."""
    level.piece(name + "_wall", "wall_stone", wall_x, top - 64)
    side = 16 + 19.5
    level.spring(name, wall_x + side if facing_right else wall_x - side, top - height,
                 angle=90 if facing_right else 270)


def build():
    level = Level(960, 640)
    level.row("ground", "floor_stone", 0, GROUND + 16, 8)
    for s in range(15):
        if s != 6:  # under the window's post
            level.spikes("spikes%d" % (s + 1), 32 + 64 * s, GROUND - 12)
    level.row("start", "floor_stone", 0, START + 16, 2)  # 0 .. 256
    wall_spring(level, "spring1", 16, START, facing_right=True)
    level.star("star1", 300, 230)
    level.row("shelf", "floor_stone", 640, SHELF + 16, 2)  # 640 .. 896
    wall_spring(level, "spring2", 880, SHELF, facing_right=False, height=90)
    # A stone on the shelf stops the ball that lands from the first throw short of the wall.
    level.piece("stopper", "block_stone", 780, SHELF - 16)
    level.star("star2", 680, SHELF - 16)
    # A window between two posts that the throw back must pass, with the last star in it;
    # the throw out from the start flies over the upper post.
    level.piece("window_top", "wall_stone", WINDOW_X, WINDOW_TOP - 64)
    level.piece("window_post", "wall_stone", WINDOW_X, WINDOW_BOTTOM + 64)
    level.star("star3", WINDOW_X, (WINDOW_TOP + WINDOW_BOTTOM) / 2)
    level.piece("ledge", "floor_stone", 240, LEDGE + 16)  # 176 .. 304
    level.piece("ledge_end", "block_stone", 320, LEDGE + 16)  # .. 336
    level.teleport(240, LEDGE - 32)
    return level
