"""Level 57, "A wall too high to jump": one screen high and two wide, under twice the usual
pull, so that a jump lifts the ball little more than five crates' height. A wooden wall on
three stone blocks, taller than any jump, shuts the way to the right. A bomb blows the wood
away and leaves only the stone to hop over: that is the newcomer's way, at the cost of the
second star. Without one, the ball hops onto the four crates that stand before the wall, the
only step from which a jump reaches over it (a bomb that blasts them away leaves none);
beyond it a bed of spikes and a sleeping beast before the teleport are jumped in turn."""

from ptss import Level

GROUND = 288
WALL_X = 448
BLOCK = 32


def build():
    level = Level(960, 320)
    level.row("ground", "floor_stone", 0, GROUND + 16, 8)
    # Four crates stand before the wall of wood on stone blocks: no jump from the ground
    # reaches the wall's top, one from the crates' top clears it.
    for i in range(4):
        level.crate("crate%d" % (i + 1), WALL_X - 156 + 40 * i, GROUND - 20)
    level.column("step", "block_stone", WALL_X, GROUND, 3)
    level.destructible("wall", "wall_wood", WALL_X, GROUND - 3 * BLOCK - 64)
    for s in range(2):
        level.spikes("spikes%d" % (s + 1), 576 + 64 * s, GROUND - 12)
    level.enemy("beast", 800, GROUND - 15)
    level.star("star1", 40, GROUND - 110)  # behind the start, out of a bomb's way
    level.star("star2", WALL_X + 72, GROUND - 90)
    level.star("star3", 608, GROUND - 100)
    level.teleport(904, GROUND - 32)
    return level
