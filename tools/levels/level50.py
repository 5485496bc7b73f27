"""Level 50, "The trap house": the booby traps' finale, two screens wide and two high, played
along the top floor to the right and back along the ground to the left. From a stone shelf
high on the left the ball drops onto a long walkway where an enemy paces to and fro past a
star, hops a wooden barrier and falls through the gap at the walkway's end. On the ground it
clears a bed of spikes past the last star in the air (or knocks the crate before them onto the
teeth and hops over on it), jumps an enemy asleep under the walkway and breaks the ice door of
the room under the first shelf, where a star and the teleport wait.

A newcomer clears the way with the three bombs: the walker, the barrier (a bomb blows it
away) and the sleeper; every trap can also be jumped or timed without a power-up, which the
second star rewards."""

from ptss import KINEMATIC, Level

GROUND = 608
SHELF = 240  # top of the starting shelf, which is the room's roof
WALKWAY = 352  # top of the walkway
ICE = 40
DOOR = 180  # the middle of the room's ice door


def walker(level):
    level.enemy("walker", 270, WALKWAY - 20, kind=KINEMATIC)
    level.path("walker_way", [(0, 0), (260, 0)])
    level.move_on_path("walker", "walker_way", 4)


def room(level):
    """Under the first shelf: ice at the foot of the door, stone above it up to the shelf."""
    level.ice("door_low", DOOR, GROUND - ICE / 2, frame=3)
    level.ice("door_high", DOOR, GROUND - ICE * 1.5, frame=5)
    for w in range(2):
        level.piece("door_wall%d" % (w + 1), "wall_stone", DOOR, GROUND - 2 * ICE - 64 - 128 * w)
    level.star("star2", 110, GROUND - 16)
    level.teleport(48, GROUND - 32)


def build():
    level = Level(960, 640)
    level.row("ground", "floor_grass", 0, GROUND + 16, 8)
    level.row("shelf", "floor_stone", 0, SHELF + 16, 2)
    # From the top of the room's wall to 836, leaving the gap down at the right.
    level.row("walkway", "floor_stone", DOOR + 16, WALKWAY + 16, 5)
    walker(level)
    level.star("star1", 420, WALKWAY - 16)
    level.destructible("barrier", "block_wood", 690, WALKWAY - 16)
    level.crate("crate", 760, GROUND - 20)
    for s in range(3):
        level.spikes("spikes%d" % (s + 1), 512 + 32 + 64 * s, GROUND - 12)
    level.star("star3", 608, GROUND - 70)
    level.enemy("sleeper", 400, GROUND - 20)
    room(level)
    return level
