"""Level 4, "Break the ice": two screens cut by two walls that reach the sky. Each wall is
stone above and ice below, so the only way on is to break a hole through the ice at the
ground; a star waits before, between and behind the walls."""

from ptss import Level

FLOOR = 288
ICE = 40


def wall(level, n, x, bottom_frame, top_frame):
    """Ice two blocks high on the ground, stone from there to the top of the world."""
    level.ice("ice%d_low" % n, x, FLOOR - ICE / 2, frame=bottom_frame)
    level.ice("ice%d_high" % n, x, FLOOR - ICE * 1.5, frame=top_frame)
    top_of_ice = FLOOR - 2 * ICE
    level.piece("wall%d_a" % n, "wall_stone", x, top_of_ice - 64)
    level.piece("wall%d_b" % n, "wall_stone", x, top_of_ice - 192)


def build():
    level = Level(960, 320)
    level.row("ground", "floor_grass", 0, FLOOR + 16, 8)
    level.star("star1", 200, FLOOR - 16)
    wall(level, 1, 340, 5, 1)
    level.star("star2", 520, FLOOR - 16)
    wall(level, 2, 660, 3, 1)
    level.star("star3", 800, FLOOR - 16)
    level.teleport(910, FLOOR - 32)
    return level
