"""Level 49, "Bridge the spikes": two screens wide. A wide pit lined with spikes cuts the ground
in two, and a star lies deep in it, just above the teeth, where a ball that dips for it can
never climb out again. A crate stands at the edge: the ball knocks it down onto the spikes,
lands on it with the star, and hops on from there to the far side, where an enemy paces over
the last star before the teleport.

A newcomer bombs the walker, and may blow the crate further along the spikes with the other
bomb; the skilled route times the walker and needs no power-up, which the second star
rewards."""

from ptss import KINEMATIC, Level

GROUND = 232  # top of the ground either side of the pit
PIT = (384, 768)  # its left and right edges


def build():
    level = Level(960, 320)
    for side, x in (("left", 0), ("right", PIT[1])):
        level.row(side + "_grass", "floor_grass", x, GROUND + 16, 3)
        level.row(side + "_stone_a", "floor_stone", x, GROUND + 48, 3)
        level.row(side + "_stone_b", "floor_stone", x, GROUND + 80, 3)
    for s in range(6):
        level.spikes("spikes%d" % (s + 1), PIT[0] + 32 + 64 * s, 320 - 12)
    level.star("star1", 150, GROUND - 16)
    level.crate("crate", PIT[0] - 40, GROUND - 20)
    level.star("star2", 576, GROUND + 36)
    # A walker paces the far side, so the hop from the crate waits for it to turn away.
    level.enemy("walker", 800, GROUND - 20, kind=KINEMATIC)
    level.path("walker_way", [(0, 0), (90, 0)])
    level.move_on_path("walker", "walker_way", 2)
    level.star("star3", 870, GROUND - 16)
    level.teleport(928, GROUND - 32)
    return level
