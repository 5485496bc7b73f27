#pragma once

#include <array>
#include <string>

#include "game/levels.h"

namespace zumbo::star_goals {

/// What each of a level's three stars asks, with the level's own numbers: the first a win
/// with time left, the second a win without power-ups as well, the third without a lost ball.
std::array<std::string, 3> goalsOf(const LevelRecord& row);

/// Why the star after the first `stars` of a won run of `row` was missed, and what it asks:
/// two short lines for the result board; empty lines for three stars.
std::array<std::string, 2> missedStar(const LevelRecord& row, int stars);

}  // namespace zumbo::star_goals
