"""Level 20, "Spring, cross and climb": the group's finale, two screens wide and two high,
with spikes over the whole ground but the start. A spring on a stump among the spikes throws
the ball up to a stone shelf, past a star; the gap after the shelf is bridged by cracked ice
that holds a ball rolling over it once and breaks under the next touch; beyond it a second
spring throws the ball up to the top ledge with the last star and the teleport."""

from ptss import Level

GROUND = 608
SHELF = 288  # top of the two shelves
LEDGE = 128  # top of the ledge with the teleport
BLOCK = 32
BRIDGE = (600, 640, 680)  # centre x of the ice blocks over the gap


def blocks(level, name, top, left, right):
    for i in range(int((right - left) // BLOCK)):
        level.piece("%s%d" % (name, i + 1), "block_stone", left + BLOCK / 2 + BLOCK * i,
                    top + BLOCK / 2)


def build():
    level = Level(960, 640)
    level.row("start", "floor_grass", 0, GROUND + 16, 2)  # 0 .. 256
    level.row("ground", "floor_stone", 256, GROUND + 16, 5)  # 256 .. 896
    blocks(level, "ground_end", GROUND, 896, 960)
    for s in range(11):
        if s != 2:  # the stump of the first spring stands there
            level.spikes("spikes%d" % (s + 1), 256 + 32 + 64 * s, GROUND - 12)
    level.piece("stump", "block_stone", 416, GROUND - BLOCK / 2)
    level.spring("spring1", 416, GROUND - BLOCK - 19.5)
    blocks(level, "shelf_a", SHELF, 480, 576)
    for i, x in enumerate(BRIDGE):
        level.ice("bridge%d" % (i + 1), x, SHELF + 20, frame=3)
    blocks(level, "shelf_b", SHELF, 704, 960)
    level.spring("spring2", 900, SHELF - 19.5)
    blocks(level, "ledge", LEDGE, 608, 832)
    level.star("star1", 416, 200)
    level.star("star2", 640, SHELF - 70)
    level.star("star3", 640, LEDGE - 40)
    level.teleport(780, LEDGE - 32)
    return level
