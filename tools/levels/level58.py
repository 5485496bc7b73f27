"""Level 58, "The long run": one screen high twice over and four wide, every hazard of the
game met in a run from left to right. A jump over a pool of lava, past a star; a beast that
paces the stone beyond it, jumped or waited out; a spring before a tall bar of glowing metal
that throws the ball over it, past the second star, onto an island of cracked ice in the
water, which holds one landing; a hop from it to the far shore, where a metal lift rides up
past the last star to a high shelf; along it over a bed of spikes to the teleport. No
power-up: a run for a player who has learnt every trick."""

from ptss import KINEMATIC, Level

GROUND = 576  # the land stands a block above the water, which it would touch
SHELF = 208  # top of the high shelf at the end, higher than any shot
BLOCK = 32
LIFT_X = 1520
BAR_X = 880  # the glowing bar at the end of the stone


def blocks(level, name, top, left, right):
    for i in range(int((right - left) // BLOCK)):
        level.piece("%s%d" % (name, i + 1), "block_stone", left + BLOCK / 2 + BLOCK * i,
                    top + BLOCK / 2)


def rock(level, name, left, right):
    """Stone under the land from its foot down into the water."""
    blocks(level, name, GROUND + BLOCK, left, right)


def build():
    level = Level(1920, 640)
    level.water_bed()
    rock(level, "rock_a", 0, 896)
    rock(level, "rock_b", 1280, 1568)
    level.row("start", "floor_grass", 0, GROUND + 16, 2)  # 0 .. 256
    for i in range(4):  # 256 .. 512
        level.lava("lava%d" % (i + 1), 288 + 64 * i, GROUND + 16)
    level.row("stone", "floor_stone", 512, GROUND + 16, 3)  # 512 .. 896
    # The beast paces the stone between the lava and the spring.
    level.enemy("beast", 560, GROUND - 13, art="enemy_2", kind=KINEMATIC)
    level.path("beast_path", [(0, 0), (96, 0)])
    level.move_on_path("beast", "beast_path", 2.0)
    level.spring("spring", 720, GROUND - 19.5)
    level.hot("bar1", "hot_wall", BAR_X, GROUND - 64)
    level.hot("bar2", "hot_wall", BAR_X, GROUND - 192)
    # The island in the water: a stone post topped with cracked ice.
    level.piece("post", "wall_stone", 1104, 612)
    level.ice("island1", 1084, 528, frame=3)
    level.ice("island2", 1124, 528, frame=3)
    level.row("shore", "floor_stone", 1280, GROUND + 16, 2)  # 1280 .. 1536
    blocks(level, "shore_end", GROUND, 1536, 1568)
    level.piece("lift", "platform_metal", LIFT_X, GROUND - 10, kind=KINEMATIC)
    level.path("lift_path", [(0, 0), (0, SHELF - GROUND + 20)])
    level.move_on_path("lift", "lift_path", 3.5)
    blocks(level, "shelf", SHELF, 1568, 1920)
    for s in range(2):
        level.spikes("spikes%d" % (s + 1), 1696 + 64 * s, SHELF - 12)
    level.star("star1", 384, GROUND - 150)
    level.star("star2", BAR_X, GROUND - 330)
    level.star("star3", LIFT_X, 380)
    level.teleport(1872, SHELF - 32)
    return level
