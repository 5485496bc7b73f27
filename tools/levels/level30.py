"""Level 30, "The furnace": the finale of the hot group, two screens wide and two high, in
smoke, with everything of the group on the way. The ball starts on a cliff in the upper hall,
hops over a bed of lava by a stone island and on, past a star over the lava, to a stone floor
walled off on the right by glowing metal. The way on is down: a block of ice plugs the floor and
breaks on its third hit, dropping the ball past a star, onto a ledge in the lower hall over deadly
water. From there a hop onto the spring on a rock in the water throws the ball high, past the
last star, onto the shelf of the teleport. The STICKY power-up (one use) holds the ball where it
lands, on the island or the ledge; the three-star way needs it nowhere."""

from ptss import Level

WIDTH, HEIGHT = 960, 640
FLOOR = 320  # top of the stone floor between the halls
CLIFF = 240  # top of the starting cliff
PLUG = 560  # left edge of the ice plug in the floor
METAL = 640  # left edge of the hot wall that closes the upper hall
LEDGE = 460  # top of the ledge under the plug
ROCK_X, ROCK = 770, 540  # the spring's rock in the water
SHELF = 200  # top of the teleport's shelf


def stone_span(level, name, left, right, top):
    """Stone from `left` to `right` with its top at `top`: floor pieces where they fit, blocks
    where the span is short; the last piece sits flush with the right end."""
    art, w = ("floor_stone", 128) if right - left >= 128 else ("block_stone", 32)
    lefts = list(range(left, right - w + 1, w))
    if lefts[-1] + w < right:
        lefts.append(right - w)
    for i, x in enumerate(lefts):
        level.piece("%s%d" % (name, i + 1), art, x + w / 2, top + 16)


def post(level, name, x, top):
    """Stone wall pieces from `top` down through the bottom of the world."""
    for i in range(-(-(HEIGHT - top) // 128)):
        level.piece("%s%d" % (name, i + 1), "wall_stone", x, top + 64 + 128 * i)


def upper_hall(level):
    for i in range(-(-(FLOOR + 32 - CLIFF) // 32)):
        level.piece("cliff%d" % (i + 1), "floor_stone", 64, CLIFF + 16 + 32 * i)
    stone_span(level, "floor", 128, PLUG, FLOOR)
    stone_span(level, "floor_end", PLUG + 40, METAL + 32, FLOOR)
    for i in range((448 - 128) // 64):
        level.lava("lava%d" % (i + 1), 128 + 32 + 64 * i, FLOOR - 16)
    level.piece("island", "platform_stone", 290, 250 + 10)
    level.piece("island_post", "block_stone", 290, 270 + 16)
    level.ice("plug", PLUG + 20, FLOOR + 20, frame=1)
    # Posts carry the floor down into the water of the lower hall.
    post(level, "cliff_post", 64, 368)
    post(level, "floor_post", 320, FLOOR + 32)
    for i in range(-(-FLOOR // 128)):
        level.hot("metal%d" % (i + 1), "hot_wall", METAL + 16, FLOOR - 64 - 128 * i)


def lower_hall(level):
    stone_span(level, "ledge", 480, METAL, LEDGE)
    post(level, "ledge_post", 560, LEDGE + 32)
    level.piece("rock", "platform_stone", ROCK_X, ROCK + 10)
    post(level, "rock_post", ROCK_X, ROCK + 20)
    level.spring("spring", ROCK_X, ROCK - 19.5)
    stone_span(level, "shelf", WIDTH - 128, WIDTH, SHELF)
    post(level, "shelf_post", WIDTH - 64, SHELF + 32)
    for i in range(4):
        level.spikes("shelf_spikes%d" % (i + 1), WIDTH - 64 - 16 - 12, SHELF + 64 + 32 + 64 * i,
                     angle=-90)


def build():
    level = Level(WIDTH, HEIGHT)
    level.water_bed()
    upper_hall(level)
    lower_hall(level)
    level.star("star1", 380, 230)
    level.star("star2", PLUG + 20, 410)
    level.star("star3", 800, 300)
    level.teleport(WIDTH - 48, SHELF - 32)
    return level
