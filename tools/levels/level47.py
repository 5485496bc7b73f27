"""Level 47, "Break the ice cage": two screens wide. The last star is locked in a cage of ice
at the end of a stone shelf on the right, under a stone roof where a spiked enemy sleeps, and
the teleport waits in the low room under the shelf, with a second enemy asleep before its door.
On the way one star lies on the ground and one floats over a bed of spikes; then the ball
jumps onto the shelf, rams the ice until it breaks, takes the star and comes back down to hop
over the enemy at the door and roll in.

A newcomer spends the three bombs: one on the enemy at the door, two on the cage (every blast
cracks each block it reaches once; the enemy on the roof is of the kind a bomb does not kill).
The ball alone does it all too, without a power-up, for the second star."""

from ptss import Level

FLOOR = 288
SHELF = 192  # top of the shelf
ROOM = 704  # the room's door: the shelf's left end
ICE = 40


def cage(level):
    """Ice round the last star, which sits against the world's right edge on the shelf."""
    side = 900
    level.ice("cage_low", side, SHELF - ICE / 2, frame=3)
    level.ice("cage_high", side, SHELF - ICE * 1.5, frame=3)
    level.star("star3", side + ICE, SHELF - ICE / 2)
    level.piece("cage_roof", "platform_stone", 912, SHELF - 2 * ICE - 10)
    level.enemy("roof_sleeper", 928, SHELF - 2 * ICE - 40, art="enemy_2", bomb_proof=True)


def build():
    level = Level(960, 320)
    level.row("ground", "floor_grass", 0, FLOOR + 16, 8)
    level.star("star1", 160, FLOOR - 16)
    for s in range(3):
        level.spikes("spikes%d" % (s + 1), 256 + 32 + 64 * s, FLOOR - 12)
    level.star("star2", 352, 200)
    level.enemy("door_sleeper", 600, FLOOR - 20)
    # The shelf roofs the low room; two stone blocks hold up its right end.
    level.row("shelf", "floor_stone", ROOM, SHELF + 16, 2)
    level.column("shelf_post", "block_stone", 944, FLOOR, 2)
    level.teleport(840, FLOOR - 32)
    cage(level)
    return level
