"""Level 53, "Falling up": the world falls up. The ball starts against a stone roof; two stars
float down in the room, one low by the left wall: shoot the ball down to them and it falls back
up. Spikes hang from the roof, and a spring before them throws a ball that falls up onto it
back down into the room. A spiked beast floats up and down in the room beyond them. At the far end
the teleport hides in a pocket of the roof, closed by a plug of ice, and a crate has fallen up
against the ice: knock it away and break the ice with the ball, which falls up into the pocket
past the last star. Newcomers may use the STICKY power-up to hold the ball against the roof
where it lands, or TURBO for a hard knock on the ice; good shots, with no power-up used, win
every star."""

from ptss import CAN_KILL_ENEMY, KINEMATIC, Level, octagon

ROOF = 128  # underside of the roof where the ball starts
POCKET_X = 800  # left edge of the teleport's pocket


def build():
    level = Level(960, 640)
    level.row("roof", "floor_stone", 0, ROOF - 16, 6)  # 0 .. 768
    level.piece("roof_end", "block_stone", 784, ROOF - 16)
    level.column("pocket_wall", "wall_stone", POCKET_X - 16, ROOF - 32, 1)
    level.star("star1", 100, 520)
    level.spring("spring1", 232, ROOF + 19.5, angle=180)
    for s in range(4):
        level.spikes("spikes%d" % (s + 1), 288 + 32 + 64 * s, ROOF + 12, angle=180)
    level.star("star2", 420, 470)
    # A beast floats up and down in the room, upside down as everything here, on the way
    # from the stars to the pocket.
    level.piece("beast1", "enemy_1", 620, 260, tag=CAN_KILL_ENEMY, kind=KINEMATIC,
                angle=180, fixtures=[octagon(15, 15)])
    level.path("patrol1", [(0, 0), (0, 160)])
    level.move_on_path("beast1", "patrol1", 2)
    for i in range(4):
        level.ice("ice%d" % (i + 1), POCKET_X + 20 + 40 * i, ROOF - 20, frame=3)
    level.crate("crate1", POCKET_X + 80, ROOF + 20)
    # The exit stands at the pocket's near side, clear of the clock and the pause button.
    level.star("star3", POCKET_X + 112, 60)
    level.teleport(POCKET_X + 32, 44)
    # The bottom of the world is its sky, and it bites: a ball thrown down too hard is lost.
    for s in range(15):
        level.spikes("sky_spikes%d" % (s + 1), 32 + 64 * s, 628)
    return level
