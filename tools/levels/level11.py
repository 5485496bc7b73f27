"""Level 11, "Jump on the spring": the first spring. A shelf on the right stands higher than
any shot can throw the ball; a spring on the ground before it throws the ball that rolls onto
it far higher, up past a star in the air and onto the shelf, where the teleport and, at the far end, the
last star wait."""

from ptss import Level

FLOOR = 288
SHELF = 80  # top of the shelf


def build():
    level = Level(480, 320)
    level.row("ground", "floor_grass", 0, FLOOR + 16, 4)
    level.spring("spring1", 200, FLOOR - 19.5)
    level.row("shelf", "platform_stone", 288, SHELF + 10, 2)  # 288 .. 480
    # A stone post from the ground up under the shelf: the way up is over it, not under.
    level.piece("shelf_post", "wall_stone", 304, FLOOR - 64)
    level.piece("shelf_post_top1", "block_stone", 304, SHELF + 20 + 16)
    level.piece("shelf_post_top2", "block_stone", 304, SHELF + 20 + 44)
    level.star("star1", 120, FLOOR - 16)
    level.star("star2", 230, 110)
    # The exit stands clear of the clock and the pause button in the top-right corner.
    level.star("star3", 440, SHELF - 16)
    level.teleport(336, SHELF - 32)
    return level
