"""Level 29, "The hanging wall": two screens wide and two high, in smoke. Between two cliffs
lies a long bed of lava, too wide for one shot, and from the top of the world hangs a wall of
glowing metal down to a stone block over the middle of it, so no high throw gets across. The
skilled way, which keeps the second star, is a flat, hard shot from the back of the first cliff
under the hanging wall, past a star under its end, onto a bare stone island beyond it, where
the ball must stop on its own, and a hop on to the far cliff past the last star. A newcomer
takes the STICKY power-up for that shot: the ball clings to the island (or to the block under
the wall) wherever it hits, instead of rolling on into the lava."""

from ptss import Level

WIDTH, HEIGHT = 960, 640
START_CLIFF, FAR_CLIFF = 320, 400  # tops of the cliffs
GROUND = 608  # top of the ground under the lava
ISLAND, ISLAND_X = 520, 600  # top and middle of the island, past the hanging wall
HANG_X = 480  # the hanging wall's middle
HANG_END = 368  # where its metal ends and the stone block begins
CLIFF_W = 192


def cliff(level, name, left, top):
    """Stone from `left`, CLIFF_W wide, from `top` down through the bottom."""
    for i in range(-(-(HEIGHT - top) // 32)):
        for j, x in enumerate((left + 64, left + CLIFF_W - 64)):
            level.piece("%s%d_%d" % (name, j + 1, i + 1), "floor_stone", x, top + 16 + 32 * i)


def hanging_wall(level):
    """Glowing metal from the top of the world down to a bare stone block at its end."""
    for i in range(-(-HANG_END // 128)):  # the topmost piece reaches above the world
        level.hot("hang%d" % (i + 1), "hot_wall", HANG_X, HANG_END - 64 - 128 * i)
    level.piece("hang_end", "block_stone", HANG_X, HANG_END + 16)


def build():
    level = Level(WIDTH, HEIGHT)
    cliff(level, "start_cliff", 0, START_CLIFF)
    cliff(level, "far_cliff", WIDTH - CLIFF_W, FAR_CLIFF)
    gap = WIDTH - 2 * CLIFF_W
    for i in range(-(-gap // 128)):  # the last piece runs on under the far cliff
        level.piece("ground%d" % (i + 1), "floor_stone", CLIFF_W + 64 + 128 * i, GROUND + 16)
    for i in range(gap // 64):
        level.lava("lava%d" % (i + 1), CLIFF_W + 32 + 64 * i, GROUND - 16)
    # The island: a bare stone platform on a post in the lava.
    level.piece("island", "floor_stone", ISLAND_X, ISLAND + 16)
    level.piece("island_post", "wall_stone", ISLAND_X, ISLAND + 32 + 64)  # down into the ground
    hanging_wall(level)
    level.star("star1", HANG_X - 10, 450)  # under the hanging wall's end
    level.star("star2", ISLAND_X - 10, ISLAND - 16)
    level.star("star3", 690, 420)
    level.teleport(WIDTH - 64, FAR_CLIFF - 32)
    return level
