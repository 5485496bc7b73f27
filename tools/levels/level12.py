"""Level 12, "Spring over the spikes": two screens wide and two high. A bed of spikes fills the
ground between the start and a tall stone shelf on the far side, higher than any shot can
throw the ball. A spring stands at the edge of the spikes: the ball that hops onto it is
thrown high over them, past a star in the air, and comes down on the shelf, where the last
star and the teleport wait. Sent too fast it flies over the shelf into the wall behind it;
too slow, it falls back onto the spikes."""

from ptss import Level

GROUND = 608
SHELF = 200  # top of the far shelf
PIT = 352  # where the spikes begin


def build():
    level = Level(960, 640)
    level.row("ground", "floor_grass", 0, GROUND + 16, 8)
    level.star("star1", 180, GROUND - 16)
    level.spring("spring1", PIT - 40, GROUND - 19.5)
    for s in range(5):
        level.spikes("spikes%d" % (s + 1), PIT + 32 + 64 * s, GROUND - 12)
    level.star("star2", 540, 220)
    # The shelf on a stone post from the ground: the way up is over it, not under.
    level.row("shelf", "floor_stone", 704, SHELF + 16, 2)  # 704 .. 960
    level.column("tower", "wall_stone", 720, GROUND, 3)
    level.star("star3", 760, SHELF - 16)
    level.teleport(900, SHELF - 32)
    return level
