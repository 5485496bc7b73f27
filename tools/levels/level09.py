"""Level 9, "Roll down the hill": three screens wide. From a shelf high on the left a long
slope runs down to the ground; the roll down it carries the ball far along the floor to two
stars, a stone stops it short of a bed of spikes with the last star over it, and the teleport
stands on a step at the far end."""

import math

from ptss import Level

FLOOR = 288
SLOPE = 20  # degrees
SHELF_TOP = FLOOR - 4 * 128 * math.sin(math.radians(SLOPE))  # four pieces bring it to the floor


def slope(level, x, y, pieces):
    """Floor pieces laid end to end downhill from (x, y), the top of their upper end."""
    a = math.radians(SLOPE)
    for i in range(pieces):
        along = 64 + 128 * i
        cx = x + along * math.cos(a) - 16 * math.sin(a)
        cy = y + along * math.sin(a) + 16 * math.cos(a)
        level.piece("slope%d" % (i + 1), "floor_wood", round(cx, 1), round(cy, 1), angle=SLOPE)


def build():
    level = Level(1440, 320)
    level.row("ground", "floor_grass", 0, FLOOR + 16, 12)
    level.row("shelf", "platform_stone", 0, round(SHELF_TOP + 10, 1), 2)  # 0 .. 192
    slope(level, 190, round(SHELF_TOP, 1), 4)
    level.star("star1", 780, FLOOR - 16)
    level.star("star2", 940, FLOOR - 16)
    level.piece("stopper", "block_stone", 1040, FLOOR - 16)
    for s in range(2):
        level.spikes("spikes%d" % (s + 1), 1088 + 32 + 64 * s, FLOOR - 12)
    level.star("star3", 1152, FLOOR - 120)
    for i in range(2):
        level.piece("step%d" % (i + 1), "floor_stone", 1376, FLOOR - 16 - 32 * i)
    level.teleport(1376, FLOOR - 64 - 32)
    return level
