"""Level 40, "Up and down": the group's finale, two screens wide and two high under a heavy
pull. A roof keeps the ball low at the start; a metal lift in the shaft beyond it rides up to
a stone floor higher than any shot, past a star. On that floor a wall reaches to the sky, and
its only window holds a turning gate; behind it a block of glowing metal slides to and fro
along the floor under the second star, to be jumped or waited out. The last star hangs over the
floor's far end, and from there the ball drops down the open shaft on the right to the
teleport on the ground. Two stop power-ups are offered for a newcomer: a ball held over the
lift drops onto it, one held over the hot block waits for it to slide away; a player who times
the lift, the gate and the block without them keeps the second star."""

from ptss import CANT_TOUCH, DYNAMIC, KINEMATIC, PIVOT, Level

GROUND = 608
FLOOR = 208  # top of the upper floor
ROOF = 440  # underside of the roof over the start
LIFT_X, LIFT_LOW = 208, GROUND - 28  # the lift's top at the bottom of its ride
WALL_X = 416
GATE_Y = FLOOR - 64
SLIDE_FROM, SLIDE_TO = 500, 740  # the hot block's way along the floor


def build():
    level = Level(960, 640)
    level.row("ground", "floor_stone", 0, GROUND + 16, 8)
    for s in range(8):  # 256 .. 768; the ground under the drop is clear
        level.spikes("spikes%d" % (s + 1), 256 + 32 + 64 * s, GROUND - 12)
    level.row("roof", "floor_stone", 0, ROOF - 16, 1)  # 0 .. 128
    level.piece("roof_end", "block_stone", 144, ROOF - 16)  # .. 160
    # The lift rides from just over the ground to the upper floor and back.
    level.piece("lift", "platform_metal", LIFT_X, LIFT_LOW + 10, kind=KINEMATIC)
    level.path("lift_path", [(0, 0), (0, FLOOR - LIFT_LOW)])
    level.move_on_path("lift", "lift_path", 3.5)
    level.star("star1", LIFT_X, FLOOR - 30)
    # The upper floor from the shaft to the drop on the right, with the wall and its gate.
    level.row("floor", "floor_stone", 256, FLOOR + 16, 4)  # 256 .. 768
    level.piece("wall", "wall_stone", WALL_X, GATE_Y - 64 - 64)
    level.piece("gate", "platform_wood", WALL_X, GATE_Y, kind=DYNAMIC, density=2)
    level.piece("pin", "block_metal", WALL_X, GATE_Y, sensor=True)
    level.joint("gate_hinge", PIVOT, "pin", "gate", EnableMotor=True, MotorSpeed=-75.0,
                MaxTorque=5000.0)
    # The hot block slides along the floor behind the gate.
    level.piece("slider", "hot_block", SLIDE_FROM, FLOOR - 16, tag=CANT_TOUCH, kind=KINEMATIC)
    level.path("slider_path", [(0, 0), (SLIDE_TO - SLIDE_FROM, 0)])
    level.move_on_path("slider", "slider_path", 2.5)
    level.star("star2", (SLIDE_FROM + SLIDE_TO) / 2, FLOOR - 70)
    level.star("star3", 850, FLOOR - 40)
    level.teleport(896, GROUND - 32)
    return level
