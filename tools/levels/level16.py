"""Level 16, "Follow the springs": two screens wide and two high. Three springs stand in a
row on pillars that rise from left to right, and a stone tower on the right holds the
teleport higher than any shot can reach. A ball that lands on a spring is thrown up and on
towards the next, past the stars in the air, and a throw that goes on far enough clears the
tower's edge; the camera follows the ball from spring to spring."""

from ptss import Level

GROUND = 608
BLOCK = 32
PILLARS = ((200, 0), (450, 3), (690, 6))  # centre x, blocks high
TOWER_LEFT, TOWER_BLOCKS = 832, 10  # the tower's top is at 288


def build():
    level = Level(960, 640)
    level.row("ground", "floor_grass", 0, GROUND + 16, 8)
    for i, (x, blocks) in enumerate(PILLARS):
        if blocks:
            level.column("pillar%d_" % (i + 1), "block_stone", x, GROUND, blocks)
        level.spring("spring%d" % (i + 1), x, GROUND - BLOCK * blocks - 19.5)
    for c in range(4):
        level.column("tower%d_" % (c + 1), "block_stone", TOWER_LEFT + 16 + BLOCK * c, GROUND,
                     TOWER_BLOCKS)
    top = GROUND - BLOCK * TOWER_BLOCKS
    level.star("star1", 200, 260)
    level.star("star2", 560, 160)
    level.star("star3", 780, 120)
    level.teleport(900, top - 32)
    return level
