"""Level 37, "Lift to lift": two screens wide and two high, a bed of spikes from the start to
the teleport's tower. A low stone roof over the left half keeps the ball from jumping high, so
it goes up by two metal lifts that move out of step: while the first rises the second sinks.
The ball hops onto the first lift and rides it up to a star under the roof, jumps to the second
while that one is low, past the star between them, and rides the second up past the last star
to step off onto the tower. A lift missed is a ball on the spikes."""

from ptss import KINEMATIC, Level

GROUND = 608
START = 560  # top of the start's ledge
ROOF = 300  # underside of the roof
TOWER = 200  # top of the teleport's tower
LIFT_A_X, LIFT_A_LOW, LIFT_A_RISE = 320, 560, 200
LIFT_B_X, LIFT_B_HIGH, LIFT_B_DROP = 624, TOWER + 10, 340
PASS_SECONDS = 3


def lift(level, name, x, y, travel):
    """A metal lift centred at (x, y) that travels `travel` points down (positive) or up and
    back, for ever, one way in PASS_SECONDS."""
    level.piece(name, "platform_metal", x, y, kind=KINEMATIC)
    level.path(name + "_path", [(0, 0), (0, travel)])
    level.move_on_path(name, name + "_path", PASS_SECONDS)


def build():
    level = Level(960, 640)
    level.row("ground", "floor_stone", 0, GROUND + 16, 8)
    level.row("start", "floor_stone", 0, START + 16, 2)  # 0 .. 256 over the ground
    for s in range(7):
        level.spikes("spikes%d" % (s + 1), 256 + 32 + 64 * s, GROUND - 12)
    level.row("roof", "floor_stone", 0, ROOF - 16, 4)  # 0 .. 512
    lift(level, "lift_a", LIFT_A_X, LIFT_A_LOW + 10, -LIFT_A_RISE)
    lift(level, "lift_b", LIFT_B_X, LIFT_B_HIGH, LIFT_B_DROP)
    level.star("star1", LIFT_A_X, LIFT_A_LOW - LIFT_A_RISE - 30)
    level.star("star2", 470, 420)
    level.star("star3", LIFT_B_X, TOWER - 40)
    # The tower: stone from the ground to its top, the teleport on it.
    for r in range((GROUND - TOWER) // 32):
        level.row("tower%d_" % (r + 1), "floor_stone", 704, TOWER + 16 + 32 * r, 2)
    level.teleport(880, TOWER - 32)
    return level
