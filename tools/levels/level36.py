"""Level 36, "Through the turning gate": two screens wide and two high, split by a stone wall
from the ground to the sky. The only way through is a window in the wall, where a wooden gate
turns on a metal pin: it lets the ball by while it lies flat and bats it back while it stands.
The window is high: a star hangs in the air on the way up to it, one lies on the shelf behind
it, and from there the ball jumps down over a bed of spikes, past the last star, to the
teleport's step."""

from ptss import DYNAMIC, PIVOT, Level

GROUND = 608
WALL_X = 480
WINDOW_TOP, WINDOW_BOTTOM = 224, 352
SHELF = WINDOW_BOTTOM  # top of the shelf behind the wall
GATE_Y = (WINDOW_TOP + WINDOW_BOTTOM) / 2


def build():
    level = Level(960, 640)
    level.row("ground", "floor_stone", 0, GROUND + 16, 8)
    # The wall, open only at the window.
    for i in range(2):
        level.piece("wall_low%d" % (i + 1), "wall_stone", WALL_X, GROUND - 64 - 128 * i)
    for i in range(3):
        level.piece("wall_high%d" % (i + 1), "wall_stone", WALL_X, WINDOW_TOP - 64 - 128 * i)
    level.piece("window_sill", "platform_stone", WALL_X - 32, WINDOW_BOTTOM + 10)
    # The gate turns for ever, a half turn every three seconds; the pin lets the ball by.
    level.piece("gate", "platform_wood", WALL_X, GATE_Y, kind=DYNAMIC, density=2)
    level.piece("pin", "block_metal", WALL_X, GATE_Y, sensor=True)
    level.joint("gate_hinge", PIVOT, "pin", "gate", EnableMotor=True, MotorSpeed=60.0,
                MaxTorque=5000.0)
    level.star("star1", 300, 330)
    # Behind the wall a shelf at the window's foot, over a bed of spikes that runs on to the
    # teleport's step.
    level.row("shelf", "floor_stone", WALL_X + 16, SHELF + 16, 2)
    level.piece("shelf_lip", "block_stone", WALL_X + 16 + 256 - 16, SHELF - 16)
    level.star("star2", 620, SHELF - 16)
    for s in range(5):
        level.spikes("spikes%d" % (s + 1), 512 + 32 + 64 * s, GROUND - 12)
    level.star("star3", 790, 440)
    level.piece("step1", "floor_stone", 896, GROUND - 16)
    level.piece("step2", "floor_stone", 896, GROUND - 48)
    level.teleport(896, GROUND - 64 - 32)
    return level
