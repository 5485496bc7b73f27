"""Level 25, "Spring over the water": water and springs together, and the first spring on a
wall. The ball starts on a high cliff over wide water; a strong lob reaches the low island
beyond, but the two stars over the water hang low, under any lob. A spring on the cliff's
face, its plate to the right, throws a ball that drops onto it straight out over the water,
low past both stars, to the island. The teleport's rock beyond stands higher than any shot
from the island; an upright spring at the island's end throws the ball that rolls onto it
up past the last star and onto the rock."""

from ptss import Level

CLIFF = 208  # the start cliff's top
ISLAND, ISLAND_LEFT, ISLAND_RIGHT = 336, 800, 1056
ROCK = 112  # the teleport's rock


def rock(level, name, left, pieces, top, grass=True):
    """Grass (or stone) on stone down into the water."""
    level.row(name, "floor_grass" if grass else "floor_stone", left, top + 16, pieces)
    for r in range(int((400 - top - 32) // 32)):
        level.row("%s_rock%d_" % (name, r + 1), "floor_stone", left, top + 48 + 32 * r, pieces)


def build():
    level = Level(1440, 400)
    level.water_bed()
    rock(level, "cliff", 0, 1, CLIFF)  # 0 .. 128
    level.column("cliff_edge", "block_stone", 144, 400, 6)  # .. 160, up to the top
    level.spring("wall_spring", 160 + 19.5, 312, angle=90)
    rock(level, "island", ISLAND_LEFT, 2, ISLAND)
    level.spring("island_spring", ISLAND_RIGHT - 40, ISLAND - 19.5)
    rock(level, "high", 1280, 2, ROCK, grass=False)  # 1280 .. 1536
    level.star("star1", 400, 258)
    level.star("star2", 640, 276)
    level.star("star3", 1200, 90)
    level.teleport(1390, ROCK - 32)
    return level
