"""The benchmark's level: a busy level of about a hundred bodies, two screens wide, where a ball
in flight meets stacks of crates and ice, springs, spikes, platforms and stars. It is played by
bench/level_bench.cpp only; nothing of the game's table names it."""

from ptss import DYNAMIC, Level

FLOOR = 288


def build():
    level = Level(960, 320)
    level.row("ground", "floor_grass", 0, FLOOR + 16, 8)
    level.column("left_wall", "wall_stone", 16, FLOOR, 2)
    level.column("right_wall", "wall_stone", 944, FLOOR, 2)
    for i in range(6):  # platforms in two staggered rows
        level.piece("shelf%d" % i, "platform_wood", 140 + i * 130, 62 + (i % 2) * 14)
    for c in range(6):  # six stacks of five crates
        for r in range(5):
            level.crate("crate%d_%d" % (c, r), 200 + c * 48, FLOOR - 20 - r * 40)
    for c in range(4):  # four stacks of five falling ice blocks
        for r in range(5):
            level.ice("ice%d_%d" % (c, r), 560 + c * 44, FLOOR - 20 - r * 40,
                      frame=(1, 3, 5)[(c + r) % 3], kind=DYNAMIC)
    for i in range(6):
        level.spikes("spikes%d" % i, 96 + i * 140, 12, angle=180)
    for i in range(12):
        level.star("star%d" % i, 80 + i * 72, 36)
    level.spring("spring1", 120, FLOOR - 20)
    level.spring("spring2", 840, FLOOR - 20)
    level.teleport(900, FLOOR - 32)
    return level
