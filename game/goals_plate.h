#pragma once

#include "engine/display/group.h"
#include "game/levels.h"

namespace zumbo {

class Game;

/// The goals plate's size in points.
inline constexpr double kGoalsPlateWidth = 330, kGoalsPlateHeight = 26;

/// A dark plate that names, beside a star each, what the three stars of level `row` ask, with
/// its own numbers; centred at (x, y) in `parent` (the stage when null). The start card and
/// the pause menu show it.
engine::GroupPtr newGoalsPlate(Game& game, engine::Group* parent, const LevelRecord& row,
                               double x, double y);

}  // namespace zumbo
