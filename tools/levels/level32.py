"""Level 32, "Stop in the air": the first STOP. A bed of spikes fills the ground right of the
start; over it a metal lift rides up and down, resting a moment low over the spikes and a
moment at the top, level with the ledge of the teleport at the right edge. A stone roof hangs
over the lift's top and the ledge, a curtain of stone down to a slot just above the ledge, so
a lob from the start hardly ever gets in.

With STOP a newcomer shoots the ball up over the spikes, taps it to hold it still above the
lift, and lets it drop onto the lift when the lift comes under it; the lift carries it past a
star to the ledge. The skilled way, without the power-up (the second star), is a shot timed to
land on the lift while it waits low over the spikes. The lift starts at the top: the ball
waits for it to come down. The newcomer's way is kept as level32-powerup.replay."""

from ptss import KINEMATIC, Level

FLOOR = 288  # top of the ground
SPIKES_FROM = 160
LOW = 232  # the lift's top at its lowest
HIGH = 120  # and at its highest, level with the ledge
LIFT_X = 320


def build():
    level = Level(480, 320)
    level.row("ground", "floor_grass", 0, FLOOR + 16, 4)
    for s in range(5):
        level.spikes("spikes%d" % (s + 1), SPIKES_FROM + 32 + 64 * s, FLOOR - 12)
    # It starts at the top, so the ball has to wait for it to come down.
    level.piece("lift", "platform_metal", LIFT_X, HIGH + 10, kind=KINEMATIC, friction=0.8)
    fall = LOW - HIGH
    level.path("lift_way", [(0, 0), (0, 2), (0, 4), (0, fall / 2), (0, fall - 4),
                            (0, fall - 2), (0, fall)])
    level.move_on_path("lift", "lift_way", 8)
    level.piece("ledge", "platform_stone", 432, HIGH + 10)  # 384 .. 480
    # The roof over the ledge and the lift's top: the ledge is reached from the lift only.
    level.row("roof", "floor_stone", 224, HIGH - 80, 2)  # 224 .. 480
    # A curtain of stone from the roof down to a slot just above the ledge: the ball passes
    # from the lift at the top, but a lob from the ground hardly ever fits.
    level.piece("curtain1", "block_stone", 400, HIGH - 54)  # 6 above the rolling ball's top
    level.piece("curtain2", "block_stone", 400, HIGH - 54 - 32)
    level.star("star1", 120, FLOOR - 16)
    level.star("star2", LIFT_X, 170)
    level.star("star3", 400, HIGH - 16)
    level.teleport(448, HIGH - 32)
    return level
