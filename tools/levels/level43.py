"""Level 43, "Through the window": a stone wall from the ground to the sky cuts the world in
two, with one window in it, and a beast rides up and down in the window. The ball takes a
star on its side of the wall and times its shot through the window, over the beast or under
it as it rides, then takes the two stars on the far side on its
way to the teleport.

The window is tall and the beast slow, so there is always room beside it for a ball that
goes where it is not, and a shot that meets it costs only a ball. A bomb thrown into the window blows the beast away (worth
more than a sleeping one; no star floats in the bomb's way, which would set it off), and
then the ball shoots through at leisure; the timed shot needs no power-up, which is what the
second star rewards."""

from ptss import KINEMATIC, Level

FLOOR = 288
WALL = 240  # the wall's left side
WINDOW = (120, 256)  # top and bottom of the window
RIDE = 96  # how far the beast rides, from just under the window's top


def build():
    level = Level(480, 320)
    level.row("ground", "floor_grass", 0, FLOOR + 16, 4)
    level.piece("wall_foot", "block_stone", WALL + 16, FLOOR - 16)  # up to the window's bottom
    level.piece("wall_top", "wall_stone", WALL + 16, WINDOW[0] - 64)  # down to its top
    level.enemy("rider", WALL + 16, WINDOW[0] + 18, kind=KINEMATIC)
    level.path("ride", [(0, 0), (0, RIDE)])
    level.move_on_path("rider", "ride", 2.6)
    level.star("star1", 130, 70)
    level.star("star2", 330, FLOOR - 16)
    level.star("star3", 390, 130)
    level.teleport(440, FLOOR - 32)
    return level
