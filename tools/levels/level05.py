"""Level 5, "Make your way through": two screens wide and two high, three floors joined by
gaps at alternate ends. The ball rolls right along the top floor, drops to the middle one,
rolls back left past a crate, drops to the ground and rolls right to the teleport; a star lies
on each floor."""

from ptss import Level

TOP, MIDDLE, GROUND = 240, 448, 608  # top edges of the three floors


def build():
    level = Level(960, 640)
    level.row("top", "floor_stone", 0, TOP + 16, 6)          # 0 .. 768
    level.row("middle", "floor_wood", 192, MIDDLE + 16, 6)   # 192 .. 960
    level.row("ground", "floor_grass", 0, GROUND + 16, 8)
    level.piece("stop_top", "block_stone", 16, TOP - 16)
    level.star("star1", 520, TOP - 16)
    level.crate("crate", 520, MIDDLE - 20)
    level.star("star2", 380, MIDDLE - 16)
    level.piece("ramp", "platform_metal", 240, GROUND - 60, angle=20)
    level.star("star3", 560, GROUND - 16)
    level.teleport(910, GROUND - 32)
    return level
