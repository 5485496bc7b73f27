"""Level 45, "The long way round": two screens wide. A low stone tunnel holds two stars, and a
wooden gate shuts its near end; beyond it a beast keeps watch before the teleport
on the far side. A bomb blows the
gate away and the ball rolls through the tunnel; a second one may take the beast, or the
ball hops over it. The way without a bomb is longer: up onto the
tunnel's roof, over a bed of spikes on it, down at its far end, back into the tunnel from there
for its stars, and out again to the teleport, which is what the second star rewards."""

from ptss import Level

FLOOR = 288
ROOF = 224  # the tunnel roof's underside
TUNNEL = (320, 704)


def build():
    level = Level(960, 320)
    level.row("ground", "floor_grass", 0, FLOOR + 16, 8)
    level.row("roof", "floor_stone", TUNNEL[0], ROOF - 16, 3)
    # The gate stands through the roof, so the only way past it is over the roof or through it.
    level.destructible("gate", "wall_wood", TUNNEL[0] + 16, FLOOR - 64)
    for s in range(2):
        level.spikes("roof_spikes%d" % (s + 1), 448 + 32 + 64 * s, ROOF - 32 - 12)
    level.star("star1", 260, 130)
    level.star("star2", 440, FLOOR - 16)
    level.star("star3", 620, FLOOR - 16)
    level.enemy("watch", 800, FLOOR - 18, art="enemy_2")
    level.teleport(900, FLOOR - 32)
    return level
