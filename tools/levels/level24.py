"""Level 24, "Mind your head": a low cave of hot stone, spikes hanging from its roof and lying
in beds on its floor, so every jump must stay flat. Stars wait low over two of the beds; the
third hangs high in the one chimney that opens in the roof, which the ball can only reach by
a steep shot from right under it. The teleport stands at the cave's far end."""

from ptss import Level

FLOOR = 288
ROOF = 160  # the roof's underside
CHIMNEY = (256, 384)  # where the roof opens up to the top of the world
FLOOR_BEDS = ((128, 1), (448, 2), (704, 1))  # left edge and strips
ROOF_SPIKES = ((64, 256), (384, 832))  # stretches of the roof's underside under spikes


def build():
    level = Level(960, 320)
    level.row("floor", "floor_stone", 0, FLOOR + 16, 8)
    for r in range(5):
        y = ROOF - 16 - 32 * r
        level.row("roof_left%d_" % (r + 1), "floor_stone", 0, y, 2)  # 0 .. 256
        level.row("roof_right%d_" % (r + 1), "floor_stone", 384, y, 5)  # 384 .. 1024
    for b, (left, strips) in enumerate(FLOOR_BEDS):
        for s in range(strips):
            level.spikes("spikes%d_%d" % (b + 1, s + 1), left + 32 + 64 * s, FLOOR - 12)
    for r, (left, right) in enumerate(ROOF_SPIKES):
        for s in range((right - left) // 64):
            level.spikes("roof_spikes%d_%d" % (r + 1, s + 1), left + 32 + 64 * s, ROOF + 12,
                         angle=180)
    level.star("star1", 160, FLOOR - 52)
    level.star("star2", 320, 50)
    level.star("star3", 512, FLOOR - 52)
    level.teleport(900, FLOOR - 32)
    return level
