"""Level 60, "The grand finale": the last level, three screens wide and three high, with a
little of every group on the way. Along the ground: a jump over the water, a sleeping beast,
a pool of lava with a star over it and a bed of spikes, to a spring that throws the ball up
past the second star onto a stone ledge at the right wall. From there the ball crosses the
upper floor from right to left: past a block of glowing metal that slides to and fro, through
a wooden gate turning on a pin, over a bridge of cracked ice that holds one crossing. At the
floor's left end a chasm drops to the water, and beyond it, higher, the teleport waits on a
ledge at the left wall: the last shot lobs the ball over the chasm, through the last star and
into the teleport. Every power-up is offered once for a newcomer (a bomb for the beast, turbo
for the climb, stop over the ice, sticky for the last ledge); the skilled run needs none."""

from ptss import DYNAMIC, PIVOT, Level

GROUND = 896  # the land stands a block above the water, which it would touch
UPPER = 416  # top of the upper floor and of the ledge at the right wall, beyond any shot
LEDGE = 288  # top of the teleport's ledge
BLOCK = 32
ICE = 40
GATE_X = 880
HOT_X = 1056


def blocks(level, name, top, left, right):
    for i in range(int((right - left) // BLOCK)):
        level.piece("%s%d" % (name, i + 1), "block_stone", left + BLOCK / 2 + BLOCK * i,
                    top + BLOCK / 2)


def build():
    level = Level(1440, 960)
    level.water_bed()
    blocks(level, "rock_a", GROUND + BLOCK, 0, 256)  # the stone under the land
    blocks(level, "rock_b", GROUND + BLOCK, 416, 1440)
    # The ground, left to right.
    level.row("start", "floor_grass", 0, GROUND + 16, 2)  # 0 .. 256; water 256 .. 416
    blocks(level, "stone_a", GROUND, 416, 704)
    level.enemy("beast", 656, GROUND - 15)
    for i in range(2):  # 704 .. 832
        level.lava("lava%d" % (i + 1), 736 + 64 * i, GROUND + 16)
    level.row("stone_b", "floor_stone", 832, GROUND + 16, 4)  # 832 .. 1344
    blocks(level, "stone_c", GROUND, 1344, 1440)
    # A jump over the spikes lands on the spring, whose throw reaches the ledge at the right.
    for s in range(2):
        level.spikes("spikes%d" % (s + 1), 1184 + 64 * s, GROUND - 12)
    level.spring("spring", 1304, GROUND - 19.5)
    # The upper floor, crossed right to left.
    blocks(level, "ledge_r", UPPER, 1344, 1440)
    blocks(level, "upper_a", UPPER, 736, 1216)
    level.hot("hot_step", "hot_block", HOT_X, UPPER - 16)
    level.hot("hot_top", "hot_block", HOT_X, UPPER - 48)
    # The gate turns on its pin; a bomb blows it away.
    level.destructible("gate", "platform_wood", GATE_X, UPPER - 72, kind=DYNAMIC, density=2)
    level.piece("pin", "block_metal", GATE_X, UPPER - 72, sensor=True)
    level.joint("gate_hinge", PIVOT, "pin", "gate", EnableMotor=True, MotorSpeed=60.0,
                MaxTorque=5000.0)
    for i in range(2):  # the bridge over the gap 656 .. 736
        level.ice("bridge%d" % (i + 1), 676 + ICE * i, UPPER + 20, frame=3)
    blocks(level, "upper_b", UPPER, 448, 656)
    # The teleport's ledge at the left wall, over the chasm.
    blocks(level, "ledge_l", LEDGE, 0, 160)
    level.star("star1", 768, GROUND - 150)
    level.star("star2", 1320, UPPER - 150)
    level.star("star3", 300, LEDGE - 20)
    level.teleport(64, LEDGE - 32)
    return level
