"""Level 27, "Down the shaft": one screen wide and three high, the camera going down with the
ball. Small ledges stand out from the shaft's walls, one side and then the other, down to the
teleport just above the deadly water; the walls above each ledge bristle with spikes, so a hop
that goes long is lost, and a ledge is only just wide enough to stop on. A star waits on each
of the first two ledges below the start and one hangs in the shaft on the way down."""

from ptss import Level

WIDTH, HEIGHT = 480, 960


def wall_spikes(level, name, side, ledge_top, count, clear=48):
    """`count` spike strips up the wall of `side` ("left" or "right"), teeth into the shaft,
    ending `clear` points above the ledge below them (more than a ball's height), so a ball
    resting on the ledge is clear of them."""
    x, angle = (12, 90) if side == "left" else (WIDTH - 12, -90)
    for i in range(count):
        level.spikes("%s%d" % (name, i + 1), x, ledge_top - clear - 32 - 64 * i, angle=angle)


def ledge(level, name, side, top, lip=True):
    """A small ledge against the wall of `side` with its top at `top`, and a lip at its open end."""
    x = 48 if side == "left" else WIDTH - 48
    level.piece(name, "platform_wood", x, top + 10)
    if lip:
        lip_x = 80 if side == "left" else WIDTH - 80
        level.piece(name + "_lip", "block_wood", lip_x, top - 16)


def build():
    level = Level(WIDTH, HEIGHT)
    level.water_bed()
    level.piece("start", "floor_wood", 64, 160 + 16)
    ledge(level, "ledge1", "right", 320)
    wall_spikes(level, "spikes_r1", "right", 320, 2)
    ledge(level, "ledge2", "left", 480)
    wall_spikes(level, "spikes_l1", "left", 480, 3)
    ledge(level, "ledge3", "right", 640)
    wall_spikes(level, "spikes_r2", "right", 640, 3)
    ledge(level, "ledge4", "left", 800, lip=False)
    wall_spikes(level, "spikes_l2", "left", 800, 2, clear=96)  # clear of the teleport
    level.star("star1", 440, 320 - 16)
    level.star("star2", 40, 480 - 16)
    level.star("star3", 240, 620)
    level.teleport(40, 800 - 32)
    return level
