"""Level 10, "Over the spikes": two screens wide and two high, everything of the first group
together. Spikes cover the ground from the first ledge to the last stretch; the ball climbs
two ledges to a long stone bridge, breaks the cracked ice that plugs the low tunnel on it and
leaves the tunnel fast enough to fly over the spikes, past a star in the air, to the
teleport."""

from ptss import Level

GROUND = 608
BRIDGE = 280  # top of the bridge


def build():
    level = Level(960, 640)
    level.row("ground", "floor_grass", 0, GROUND + 16, 8)
    for s in range(8):
        level.spikes("spikes%d" % (s + 1), 320 + 32 + 64 * s, GROUND - 12)
    level.piece("ledge1", "floor_wood", 256, 500 + 16)
    level.piece("ledge2", "floor_wood", 64, 390 + 16)
    level.row("bridge", "floor_stone", 256, BRIDGE + 16, 4)  # 256 .. 768
    level.star("star1", 272, 500 - 16)
    level.star("star2", 420, BRIDGE - 16)
    # Stone from the top of the world down to a tunnel just wider than the ball; the gap left
    # at the top is narrower than the ball, so the only way on is through the tunnel.
    for r in range(7):
        level.row("roof%d_" % (r + 1), "floor_stone", 512, BRIDGE - 40 - 16 - 32 * r, 2)
    level.ice("ice", 532, BRIDGE - 20, frame=5)
    level.star("star3", 850, 470)
    level.teleport(910, GROUND - 32)
    return level
