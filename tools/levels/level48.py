"""Level 48, "Over and under": two screens wide. A stone bridge hangs across the middle of
the ground, and two enemies walk to and fro: one along the bridge, one on the ground under it.
A star lies under the bridge, one on top of it and one beyond, on a step before the teleport.
The ball waits for the walker to turn away before it rolls in under the bridge, and jumps onto
the bridge when the other has passed.

A newcomer blows the walkers away with the two bombs (a walker is worth more than a sleeper);
timing the shots instead needs no power-up, and wins the second star."""

from ptss import KINEMATIC, Level

FLOOR = 288
BRIDGE = 176  # top of the bridge
LEFT, RIGHT = 320, 704  # the bridge's ends
WALK = RIGHT - LEFT - 80  # how far a walker goes, stopping short of the ends


def walker(level, name, y, seconds, start_at_end):
    """An enemy pacing the length of the bridge; one that starts at the path's end starts at
    the right, as the path moves it by its steps from where it stands."""
    level.enemy(name, LEFT + 40 + (WALK if start_at_end else 0), y, kind=KINEMATIC)
    level.path(name + "_way", [(0, 0), (WALK, 0)])
    level.move_on_path(name, name + "_way", seconds, start_at_end=start_at_end)


def build():
    level = Level(960, 320)
    level.row("ground", "floor_grass", 0, FLOOR + 16, 8)
    level.row("bridge", "floor_stone", LEFT, BRIDGE + 16, 3)
    level.star("star1", 512, FLOOR - 16)
    level.star("star2", 512, BRIDGE - 16)
    walker(level, "low_walker", FLOOR - 20, 3, start_at_end=False)
    walker(level, "high_walker", BRIDGE - 20, 4, start_at_end=True)
    level.piece("step", "floor_wood", 880, FLOOR - 16)
    level.star("star3", 800, FLOOR - 60)
    level.teleport(900, FLOOR - 32 - 32)
    return level
