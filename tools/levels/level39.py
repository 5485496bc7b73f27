"""Level 39, "Stepping stones": one screen high and two wide over a floor of spikes. Three
stones, no wider than two balls, stand between the start and the teleport's ledge, a star on
each; in the gaps after the first stone, bars of glowing metal rise out of the spikes and sink
again, each quicker than the last. A ball that lands fast rolls off a stone, and a flat shot
meets a rising bar. The stop power-up (offered three times) makes it easy: lob over the gap,
tap while the ball is over the stone, and it drops straight onto it. A player who lobs each hop
to land softly on the stone while the bar is down needs no power-up, and keeps the second
star."""

from ptss import CANT_TOUCH, KINEMATIC, Level

GROUND = 288
LEDGE_TOP = 224  # the start's and the teleport's ledges
STONE_TOP = 160
STONES = (272, 496, 720)
BAR_TOP_UP, BAR_TRAVEL = 40, 250  # a bar's top when up, and how far it sinks
BARS = ((384, 1.6), (608, 1.3), (816, 1.0))  # gap centre, seconds one way


def stone(level, n, x):
    # The post's foot goes into the ground, which is laid after it.
    level.piece("stone%d_post" % n, "wall_stone", x, STONE_TOP + 32 + 64)
    for side in (-1, 1):
        level.piece("stone%d_%d" % (n, side + 2), "block_stone", x + 16 * side, STONE_TOP + 16)


def bar(level, n, x, seconds):
    """A hot wall rising to BAR_TOP_UP and sinking BAR_TRAVEL, for ever; the ground, laid after
    it, hides its foot."""
    name = "bar%d" % n
    level.piece(name, "hot_wall", x, BAR_TOP_UP + 64, tag=CANT_TOUCH, kind=KINEMATIC)
    level.path(name + "_path", [(0, 0), (0, BAR_TRAVEL)])
    level.move_on_path(name, name + "_path", seconds)


def build():
    level = Level(960, 320)
    level.piece("start_post", "wall_stone", 64, LEDGE_TOP + 32 + 64)
    level.piece("end_post", "wall_stone", 896, LEDGE_TOP + 32 + 64)
    for n, x in enumerate(STONES, 1):
        stone(level, n, x)
    for n, (x, seconds) in enumerate(BARS, 1):
        bar(level, n, x, seconds)
    level.row("ground", "floor_stone", 0, GROUND + 16, 8)
    for s in range(2, 13):
        if all(abs(32 + 64 * s - x) >= 48 for x in STONES):
            level.spikes("spikes%d" % (s - 1), 32 + 64 * s, GROUND - 12)
    level.row("start", "floor_stone", 0, LEDGE_TOP + 16, 1)  # 0 .. 128
    level.row("end", "floor_stone", 832, LEDGE_TOP + 16, 1)  # 832 .. 960
    for n, x in enumerate(STONES, 1):
        level.star("star%d" % n, x, STONE_TOP - 16)
    level.teleport(896, LEDGE_TOP - 32)
    return level
