"""Level 5, "Make your way through": two screens wide and two high. The ball jumps a stone wall
on the upper floor, takes the star there and drops off the floor's far end past a star hanging
in the drop; a slope at the bottom turns it back, and it rolls home along the ground through a
low tunnel, where the last star lies, to the teleport below its start."""

from ptss import Level

TOP, SHELF, GROUND = 240, 488, 608  # top edges of the upper floor, the tunnel roof, the ground


def build():
    level = Level(960, 640)
    level.row("upper", "floor_stone", 0, TOP + 16, 4)        # 0 .. 512
    level.column("wall", "block_stone", 208, TOP, 2)
    level.star("star1", 370, TOP - 16)
    level.star("star2", 600, 400)
    level.row("ground", "floor_grass", 0, GROUND + 16, 8)
    level.piece("slope", "platform_metal", 740, GROUND - 36, angle=-35)
    level.column("far_wall", "wall_grass", 944, GROUND, 2)
    level.row("roof", "platform_wood", 160, SHELF + 10, 3)    # 160 .. 448
    level.star("star3", 300, GROUND - 16)
    level.teleport(70, GROUND - 32)
    return level
