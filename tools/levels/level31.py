"""Level 31, "Ride the lift": the first moving platform. The ground floor lies under a stone
roof; the star upstairs and the teleport stand on the roof, and a metal lift at the right end
of the ground rides up and down between the ground and the roof, resting a moment at each
end. The ball rolls onto the lift while it is down, picks up a star in the shaft on the way up
and, at the top, rolls off onto the roof to the last star and the teleport. A bold shot up the
open shaft while the lift is down reaches the roof too."""

from ptss import KINEMATIC, Level

FLOOR = 288  # top of the ground
ROOF = 134  # top of the roof
SHAFT = 384  # the lift's shaft runs from here to the right edge
RISE = FLOOR - ROOF


def build():
    level = Level(480, 320)
    level.row("ground", "floor_grass", 0, FLOOR + 16, 4)
    level.row("roof", "floor_stone", 0, ROOF + 16, 3)  # 0 .. 384
    # Flush with the ground at the bottom, with the roof at the top; the closely spaced points
    # at each end slow it there, since every stretch of a path takes the same time.
    level.piece("lift", "platform_metal", SHAFT + 48, FLOOR + 10, kind=KINEMATIC, friction=0.8)
    level.path("lift_way", [(0, 0), (0, -2), (0, -4), (0, -RISE / 2), (0, 4 - RISE),
                            (0, 2 - RISE), (0, -RISE)])
    level.move_on_path("lift", "lift_way", 9)
    level.star("star1", 240, FLOOR - 16)
    level.star("star2", SHAFT + 48, 200)
    level.star("star3", 200, ROOF - 16)
    level.teleport(44, ROOF - 32)
    return level
