"""Level 55, "The turning gate": the teleport waits in a stone alcove high on the right, and a
bar of glowing metal turns on a hub in front of its mouth, shutting it twice a turn. Two spiked
beasts patrol the ground on the way there, one under a star in the air. Hop over the beasts,
take the star between them, climb onto the step before the alcove and go in while the bar lies
flat, past the last star. Newcomers may blow a beast away with the BOMB power-up and hold the
ball in front of the gate with STOP until it opens; timing every hop, with no power-up used,
wins every star."""

from ptss import CANT_TOUCH, DYNAMIC, KINEMATIC, PIVOT, Level

GROUND = 608
STEP = 400  # top of the step before the alcove
FLOOR = 224  # the alcove's floor
ROOF = 96  # the underside of its roof
ALCOVE_X = 768
HUB = (736, 160)


def build():
    level = Level(960, 640)
    level.row("ground", "floor_grass", 0, GROUND + 16, 8)
    level.enemy("beast1", 260, GROUND - 20, kind=KINEMATIC)
    level.path("patrol1", [(0, 0), (120, 0)])
    level.move_on_path("beast1", "patrol1", 1.5)
    level.star("star1", 320, 470)
    level.star("star2", 450, GROUND - 16)
    level.enemy("beast2", 540, GROUND - 20, art="enemy_2", kind=KINEMATIC)
    level.path("patrol2", [(0, 0), (100, 0)])
    level.move_on_path("beast2", "patrol2", 1.2)
    # The step before the alcove, and the alcove on its stone tower.
    level.row("step", "platform_stone", 640, STEP + 10, 1)
    level.column("step_post", "wall_stone", 688, GROUND, 1)
    level.column("step_post_cap", "block_stone", 688, GROUND - 128, 2)
    level.row("alcove_floor", "floor_stone", ALCOVE_X, FLOOR + 16, 2)  # 768 .. 1024
    level.column("alcove_tower", "wall_stone", ALCOVE_X + 16, GROUND, 2)
    level.column("alcove_tower_cap", "block_stone", ALCOVE_X + 16, GROUND - 256, 3)
    level.row("alcove_roof", "floor_stone", ALCOVE_X, ROOF - 16, 2)
    level.column("alcove_top", "block_stone", ALCOVE_X + 16, ROOF - 32, 2)
    # The gate: a hot bar turning on a metal hub, a full turn in four seconds.
    level.piece("hub", "block_metal", HUB[0], HUB[1])
    level.piece("gate", "hot_platform", HUB[0], HUB[1], tag=CANT_TOUCH, kind=DYNAMIC)
    level.joint("gate_pin", PIVOT, "hub", "gate", EnableMotor=True, MotorSpeed=90.0,
                MaxTorque=100000.0)
    level.star("star3", 830, FLOOR - 16)
    level.teleport(910, FLOOR - 32)
    return level
