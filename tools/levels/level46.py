"""Level 46, "Topple the tower": two screens wide and two high. A stone roof covers the
right end of the ground, and a tower of crates stands in its doorway; the teleport waits under
the roof. The ball takes a star on a wooden ledge, hops over a sleeping enemy with a star
floating just above it, and knocks the tower over with a hit high on its side, so that the
crates tumble in under the roof and the way to the last star and the teleport is open.

A newcomer bombs the enemy (one of the two bombs) and rolls past where it slept; the power-up
free route jumps it, which is what the second star rewards."""

from ptss import Level

GROUND = 608
ROOF = 448  # underside of the roof over the teleport
DOOR = 640  # the roof's left end
CRATE = 40
TOWER = 590  # the tower's middle


def build():
    level = Level(960, 640)
    level.row("ground", "floor_grass", 0, GROUND + 16, 8)
    level.piece("ledge", "floor_wood", 300, 500 + 16)
    level.star("star1", 300, 500 - 16)
    level.enemy("enemy", 470, GROUND - 20)
    level.star("star2", 470, GROUND - 70)
    # The roof reaches from the doorway to the right edge, so the only way under it is through
    # the doorway. The tower stands a little before it: tipped over, it falls against the roof
    # and its crates scatter in under it and onto it.
    level.row("roof", "floor_stone", DOOR, ROOF - 16, 3)
    for c in range(6):
        level.crate("tower%d" % (c + 1), TOWER, GROUND - CRATE / 2 - CRATE * c)
    level.star("star3", 780, GROUND - 16)
    level.piece("step", "block_stone", 912, GROUND - 16)
    level.teleport(912, GROUND - 32 - 32)
    return level
