"""Level 17, "Bounce over the spikes": two screens wide. Spikes cover the ground between the
grass at the start and the grass at the teleport; two springs stand on stone stumps among
them. A ball that lands on a spring is thrown up and on over the next bed, past a star; a
ball that falls short or bounces back lands on the spikes and is lost."""

from ptss import Level

FLOOR = 288
BLOCK = 32
STUMPS = (352, 608)  # centre x of the stumps that carry the springs


def bed(level, n, left, strips):
    for s in range(strips):
        level.spikes("spikes%d_%d" % (n, s + 1), left + 32 + 64 * s, FLOOR - 12)


def build():
    level = Level(960, 320)
    level.row("start", "floor_grass", 0, FLOOR + 16, 2)  # 0 .. 256
    level.row("ground", "floor_stone", 256, FLOOR + 16, 4)  # 256 .. 768
    level.row("finish", "floor_grass", 768, FLOOR + 16, 2)  # 768 .. 960
    bed(level, 1, 256, 1)
    bed(level, 2, 384, 3)
    bed(level, 3, 640, 2)
    for i, x in enumerate(STUMPS):
        level.piece("stump%d" % (i + 1), "block_stone", x, FLOOR - BLOCK / 2)
        level.spring("spring%d" % (i + 1), x, FLOOR - BLOCK - 19.5)
    level.star("star1", 290, 150)
    level.star("star2", 480, 90)
    level.star("star3", 700, 130)
    level.teleport(880, FLOOR - 32)
    return level
