"""Level 28, "Ice plugs": one screen wide and two high. A stone floor across the top half has
three holes plugged with ice, and below it deadly water fills the bottom of the hall. Only two
plugs lead somewhere dry: the left one, cracked (two hits), onto a ledge, the middle one, whole
(three hits), onto the shelf of the teleport; the right one is nearly broken already and drops
a ball that rolls onto it into the water. A star waits on a shelf high on the right, one
under the left plug and one over the water between the ledge and the teleport's shelf."""

from ptss import PIECES
from ptss import Level

WIDTH, HEIGHT = 480, 640
FLOOR = 280  # top of the plugged floor
HOLES = (120, 304, 408)  # left edges of the holes; each holds one block of ice
PLUG_FRAMES = (3, 1, 5)  # two hits, three hits, one hit


def span(level, name, left, right, top):
    """Stone from `left` to `right` with its top at `top`: floor pieces where they fit, blocks
    where the span is short; the last piece sits flush with the right end."""
    art = "floor_stone" if right - left >= 128 else "block_stone"
    w = PIECES[art][2]
    lefts = list(range(left, right - w + 1, w))
    if lefts[-1] + w < right:
        lefts.append(right - w)
    for i, x in enumerate(lefts):
        level.piece("%s%d" % (name, i + 1), art, x + w / 2, top + 16)


def post(level, name, x, top):
    """Stone wall pieces from `top` down into the water."""
    for i in range(-(-(HEIGHT - top) // 128)):
        level.piece("%s%d" % (name, i + 1), "wall_stone", x, top + 64 + 128 * i)


def build():
    level = Level(WIDTH, HEIGHT)
    level.water_bed()
    edges = [0] + [e for h in HOLES for e in (h, h + 40)] + [WIDTH]
    for i in range(0, len(edges), 2):
        span(level, "floor%d_" % (i // 2 + 1), edges[i], edges[i + 1], FLOOR)
    for i, (h, frame) in enumerate(zip(HOLES, PLUG_FRAMES)):
        level.ice("plug%d" % (i + 1), h + 20, FLOOR + 20, frame=frame)
    level.piece("high_shelf", "platform_wood", WIDTH - 48, 160 + 10)
    level.star("star1", WIDTH - 30, 160 - 16)
    # Below the floor: a ledge under the left plug and the teleport's shelf under the middle.
    span(level, "ledge", 48, 176, 440)
    post(level, "ledge_post", 112, 440 + 32)
    span(level, "shelf", 272, 400, 520)
    post(level, "shelf_post", 336, 520 + 32)
    level.star("star2", 140, 370)
    level.star("star3", 224, 430)
    level.teleport(370, 520 - 32)
    return level
