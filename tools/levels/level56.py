"""Level 56, "The tower": one screen wide and four high, climbed from the ground to the top.
A hop over the spikes at the foot lands on a spring that throws the ball up onto a small
stone shelf; beside it a metal lift rides up the shaft, past a star, to a long shelf where a
bar of glowing metal stands in the way and must be jumped; at the far end of that shelf a
second spring throws the ball up the wall into a spring on its side, which flings it across
onto the top shelf with the teleport. No power-up: the climb is the whole idea."""

from ptss import KINEMATIC, Level

GROUND = 1248
SHELF_A = 960  # top of the small shelf beside the lift
SHELF_B = 640  # top of the long shelf, where the lift's ride ends
SHELF_C = 192  # top of the teleport's shelf, higher above the long one than any shot
BLOCK = 32
LIFT_X = 432


def blocks(level, name, top, left, right):
    for i in range(int((right - left) // BLOCK)):
        level.piece("%s%d" % (name, i + 1), "block_stone", left + BLOCK / 2 + BLOCK * i,
                    top + BLOCK / 2)


def build():
    level = Level(480, 1280)
    level.row("ground", "floor_stone", 0, GROUND + 16, 3)  # 0 .. 384
    blocks(level, "ground_end", GROUND, 384, 480)
    for s in range(3):
        level.spikes("spikes%d" % (s + 1), 96 + 64 * s, GROUND - 12)
    level.spring("spring1", 290, GROUND - 19.5)
    blocks(level, "shelf_a", SHELF_A, 352, 384)
    # The lift rides from the small shelf's height up to the long shelf and back.
    level.piece("lift", "platform_metal", LIFT_X, SHELF_A + 10, kind=KINEMATIC)
    level.path("lift_path", [(0, 0), (0, SHELF_B - SHELF_A)])
    level.move_on_path("lift", "lift_path", 3.0)
    blocks(level, "shelf_b", SHELF_B, 0, 384)
    level.hot("bar", "hot_wall", 208, SHELF_B - 64)
    level.spring("spring2", 24, SHELF_B - 19.5)
    # On the left wall, turned on its side: a ball thrown up the wall is flung right.
    level.spring("wall_spring", 19.5, SHELF_C - 48, angle=90)
    blocks(level, "shelf_c", SHELF_C, 128, 480)
    level.star("star1", 160, 1130)
    level.star("star2", LIFT_X, 780)
    level.star("star3", 208, SHELF_B - 200)
    level.teleport(420, SHELF_C - 32)
    return level
