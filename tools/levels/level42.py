"""Level 42, "Push the crate in": a low stone tunnel leads to the teleport, and a crate stands in
it, too high for the ball to pass over under the roof. Further in, a pit in the tunnel floor
holds a sleeping beast. The ball shoves the crate along until it drops into the pit, where it
lies over the beast as a bridge, and rolls on across it to the last star and the teleport. A
star waits on the roof and one in the open before the tunnel."""

from ptss import Level

FLOOR = 224  # the floor's top, in the open and in the tunnel
ROOF = 160  # the roof's underside
MOUTH = 160  # where the tunnel begins
PIT = (320, 384)


def build():
    level = Level(480, 320)
    # Three rows of stone under the floor, the middle of the tunnel's floor left open for the pit.
    for r in range(3):
        y = FLOOR + 16 + 32 * r
        level.row("floor%d_" % (r + 1), "floor_stone", 0, y, 2)  # 0 .. 256
        level.row("floor%d_mid" % (r + 1), "block_stone", 256, y, 2)  # 256 .. 320
        level.row("floor%d_far" % (r + 1), "floor_stone", PIT[1], y, 1)  # 384 .. 512
    level.enemy("beast", (PIT[0] + PIT[1]) / 2, 320 - 18)
    level.row("roof", "floor_stone", MOUTH, ROOF - 16, 3)  # 160 .. 544
    level.crate("crate", 270, FLOOR - 20)
    level.star("star1", 100, FLOOR - 60)
    level.star("star2", 300, ROOF - 48)
    level.star("star3", 410, FLOOR - 16)
    level.teleport(452, FLOOR - 32)
    return level
