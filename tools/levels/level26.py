"""Level 26, "Across the bay": two screens wide and two high over deadly water, the camera
following the ball from a cliff on the left across the bay. Stone rocks stand in the water,
each higher than the last, the first and third with a stone lip at the far end that stops a
ball landing rolling, the second with a lip of glowing metal that costs a ball rolling into
it; hot metal hanging from the top rules out one long throw from the cliff. A star hangs over
the gap before the middle rock, one waits on the third rock and one in the air before the tall
last rock, where the teleport stands."""

from ptss import Level

POST = 128  # height of one wall piece


def rock(level, name, x, top):
    """A stone platform with its centre at x and its top at `top`, on a post into the water."""
    level.piece(name, "platform_stone", x, top + 10)
    for i in range(int((640 - top - 20) // POST) + 1):
        level.piece("%s_post%d" % (name, i + 1), "wall_stone", x, top + 20 + POST / 2 + POST * i)


def build():
    level = Level(960, 640)
    level.water_bed()
    # The cliff the ball starts on.
    for i in range(10):
        level.piece("cliff%d" % (i + 1), "floor_stone", 64, 320 + 16 + 32 * i)
    rock(level, "rock1", 330, 540)
    level.piece("rock1_lip", "block_stone", 362, 540 - 16)
    rock(level, "rock2", 560, 470)
    level.hot("rock2_lip", "hot_block", 592, 470 - 16)
    rock(level, "rock3", 750, 390)
    level.piece("rock3_lip", "block_stone", 782, 390 - 16)
    # Hot metal hanging from the top over the middle rock: no long throw from the cliff.
    for i in range(2):
        level.hot("hang%d" % (i + 1), "hot_wall", 480, POST / 2 + POST * i)
    rock(level, "rock4", 904, 270)
    level.star("star1", 445, 440)
    level.star("star2", 740, 390 - 16)
    level.star("star3", 830, 210)
    level.teleport(904, 270 - 32)
    return level
