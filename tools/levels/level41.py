"""Level 41, "Bomb the guard": the first enemy. A spiked beast sleeps on the ground in front of
the teleport, with a star floating over it and one more in the air on the way from the grass mound where the ball starts. Touching it
costs a ball.

A newcomer takes the bomb from the toolbar and throws it at the beast, which is blown away,
and then hops over the spot where it slept. The power-up free route jumps the beast in one
arc through the stars and lands by the last one before the teleport, which is what the second
star rewards."""

from ptss import Level

FLOOR = 288
ENEMY = 320


def build():
    level = Level(480, 320)
    level.row("ground", "floor_grass", 0, FLOOR + 16, 4)
    # The ball starts on a grass mound, from where the whole way is in view.
    level.row("mound", "block_grass", 16, FLOOR - 16, 3)
    level.row("mound_top", "block_grass", 32, FLOOR - 48, 2)
    level.star("star1", 180, 150)
    level.enemy("guard", ENEMY, FLOOR - 18)
    level.star("star2", ENEMY, FLOOR - 84)
    level.star("star3", 378, FLOOR - 16)
    level.teleport(436, FLOOR - 32)
    return level
