"""Level 22, "Don't touch the hot metal": a smoky foundry over a floor of lava. Cool metal
platforms on posts carry the ball across, and between each two stands a glowing pillar of hot
metal, each higher than the last; every hop must arc high over a pillar, where a star waits,
and come down on the next platform. A hop too flat meets the pillar; one too long or too short
ends in the lava. The teleport stands on the last platform."""

from ptss import Level

PLATFORMS = ((0, 224), (320, 224), (608, 192), (832, 224))  # left edge and top, 128 wide
PILLARS = ((240, 176), (544, 144), (784, 160))  # centre and top of each hot pillar


def build():
    level = Level(960, 320)
    for i in range(15):
        level.lava("lava%d" % (i + 1), 32 + 64 * i, 304)
    for p, (left, top) in enumerate(PLATFORMS):
        level.piece("platform%d" % (p + 1), "floor_metal", left + 64, top + 16)
        # A cool post under the middle of the platform, down into the lava.
        level.column("post%d_" % (p + 1), "wall_metal", left + 64, top + 32 + 128, 1)
    for p, (x, top) in enumerate(PILLARS):
        level.hot("pillar%d" % (p + 1), "hot_wall", x, top + 64)
        level.hot("pillar%d_foot" % (p + 1), "hot_block", x, top + 144)
        level.star("star%d" % (p + 1), x, top - 56)
    level.teleport(900, 224 - 32)
    return level
