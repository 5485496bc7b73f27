"""Level 23, "Stick to the wall": the first sticky ball. The teleport waits on a ledge high
above the start, and the only way up to it comes from the right, where a stone pillar stands
in the water. A newcomer turns the ball sticky and shoots it at the pillar's side, where it
clings; from there a lob up and back lands on the ledge. A skilled player needs no power-up:
a flat lob under the ledge lands on the pillar's narrow top, and the lob back goes from there.
Both routes pass a star over the water and one high between pillar and ledge."""

from ptss import Level

START = 256  # the start island's grass
LEDGE = 112  # the ledge's top, low enough that the teleport on it stands clear of the toolbar
PILLAR_X, PILLAR_TOP = 352, 176


def build():
    level = Level(480, 320)
    level.water_bed()
    level.row("start", "floor_grass", 0, START + 16, 1)  # 0 .. 128
    level.piece("start_end", "block_grass", 144, START + 16)  # .. 160
    level.row("start_rock", "floor_stone", 0, START + 48, 1)
    level.piece("start_rock_end", "block_stone", 144, START + 48)
    level.row("ledge", "floor_stone", 0, LEDGE + 16, 1)  # 0 .. 128
    # Two columns of stone side by side: a top just wide enough to land on, and a face to
    # cling to.
    for side in (-16, 16):
        level.column("pillar_%s" % ("left" if side < 0 else "right"), "wall_stone",
                     PILLAR_X + side, PILLAR_TOP + 256, 2)
    level.star("star1", 240, 160)
    level.star("star2", 220, 56)
    level.star("star3", 100, LEDGE - 16)
    level.teleport(36, LEDGE - 32)
    return level
