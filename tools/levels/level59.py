"""Level 59, "The ice maze": two screens wide and two high, three corridors one under the other
in a snowy dusk, walked from the top one down to the bottom one. Along the top a sleeping
beast is jumped for the first star, and the corridor's open end drops the ball into the
middle one; there a beast paces to and fro before a wall of cracked ice that shuts off the
second star and the hole down to the bottom corridor. The ball that gets past the beast
breaks through the wall's foot of cracked ice with one knock. Along the bottom, under the low roof, a flat jump
clears a bed of spikes past the last star to the teleport. STICKY holds the ball where it
lands and STOP halts it in the air, both for a newcomer; a player who times the beast and
the jumps without them keeps the second star."""

from ptss import KINEMATIC, Level

GROUND = 608
FLOOR_B = 416  # top of the middle corridor's floor
FLOOR_C = 240  # top of the top corridor's floor
BLOCK = 32
ICE = 40
HOLE = 96  # the hole from the middle corridor down to the bottom one, at the left wall
ICE_X = 240


def floor(level, name, top, left, right):
    for i in range(int((right - left) // BLOCK)):
        level.piece("%s%d" % (name, i + 1), "block_stone", left + BLOCK / 2 + BLOCK * i,
                    top + BLOCK / 2)


def build():
    level = Level(960, 640)
    level.row("ground", "floor_stone", 0, GROUND + 16, 8)
    floor(level, "floor_b", FLOOR_B, HOLE, 960)
    floor(level, "floor_c", FLOOR_C, 0, 800)  # open at the right end, over the middle one
    level.enemy("sleeper", 448, FLOOR_C - 15)
    level.enemy("pacer", 380, FLOOR_B - 13, art="enemy_2", kind=KINEMATIC)
    level.path("pacer_path", [(0, 0), (260, 0)])
    level.move_on_path("pacer", "pacer_path", 2.5)
    # The wall across the middle corridor: stone hanging from the top floor, and two blocks of
    # ice so cracked that each breaks at the first knock; the lower one is the way through.
    for i in range(2):
        level.ice("ice%d" % (i + 1), ICE_X, FLOOR_B - ICE / 2 - ICE * i, frame=5)
    level.column("ice_wall", "block_stone", ICE_X, FLOOR_B - 2 * ICE, 2)
    for s in range(3):
        level.spikes("spikes%d" % (s + 1), 448 + 64 * s, GROUND - 12)
    level.star("star1", 448, FLOOR_C - 100)
    level.star("star2", 150, FLOOR_B - 40)
    level.star("star3", 512, GROUND - 100)
    level.teleport(900, GROUND - 32)
    return level
