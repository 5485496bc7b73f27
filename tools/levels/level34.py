"""Level 34, "Stepping stones": a lake fills the world between the start bank and the far bank
with the teleport. Four wooden rafts rise out of the water and sink back in turn, two up while
the other two are down, resting a moment at the top and under the water. The ball hops from
raft to raft while they are up, taking the stars over the last three; a ball left on a raft that sinks
goes down with it. One STOP holds the ball over a raft that is still under water, until it
comes up; the skilled way (the second star) times every hop without it."""

from ptss import KINEMATIC, Level

BANK = 240  # top of both banks
UP = 200  # a raft's top when up
DOWN = 300  # and when down, under the water line
WATER = 288  # top of the deadly water between the banks
RAFTS = (240, 400, 560, 720)


def raft(level, n, x, rising):
    """A raft at x that starts down and rises first, or starts up and sinks first."""
    name = "raft%d" % n
    level.piece(name, "platform_wood", x, (DOWN if rising else UP) + 10, kind=KINEMATIC,
                friction=0.8)
    way = DOWN - UP
    sign = -1 if rising else 1
    # Closely spaced points at both ends: every stretch of a path takes the same time.
    level.path(name + "_way", [(0, sign * d) for d in (0, 2, 4, way / 2, way - 4, way - 2, way)])
    level.move_on_path(name, name + "_way", 6)


def build():
    level = Level(960, 320)
    level.row("bank_left", "floor_grass", 0, BANK + 16, 1)
    level.row("bank_left_foot", "floor_stone", 0, BANK + 48, 1)
    level.row("bank_left_base", "floor_stone", 0, BANK + 80, 1)
    level.row("bank_right", "floor_grass", 832, BANK + 16, 1)
    level.row("bank_right_foot", "floor_stone", 832, BANK + 48, 1)
    level.row("bank_right_base", "floor_stone", 832, BANK + 80, 1)
    for n, x in enumerate(RAFTS):
        raft(level, n + 1, x, rising=n % 2 == 0)
    # The water that costs the ball, over the rafts that are down; the strips of the level's
    # row ripple over it.
    for w in range(11):
        level.water("water%d" % (w + 1), 128 + 32 + 64 * w, WATER + 16)
    # A star just over the second and the last raft when they are up, and one higher over the
    # third: no one arc takes them all.
    level.star("star1", RAFTS[1], UP - 18)
    level.star("star2", RAFTS[2], UP - 90)
    level.star("star3", RAFTS[3], UP - 18)
    level.teleport(900, BANK - 32)
    return level
