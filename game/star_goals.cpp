/*
 * Builds the star texts from the level row; only the time limit varies between levels.
 */
#include "game/star_goals.h"

namespace zumbo::star_goals {

std::array<std::string, 3> goalsOf(const LevelRecord& row) {
  return {"Win in " + std::to_string(row.time_to_finish) + " s", "No power-up", "No ball lost"};
}

std::array<std::string, 2> missedStar(const LevelRecord& row, int stars) {
  // `stars` counts those already won, so 1 explains the second star; values outside 0 to 2 give
  // empty lines.
  switch (stars) {
    case 0:
      return {"Time ran out: win in", std::to_string(row.time_to_finish) + " s for a star"};
    case 1:
      return {"A power-up was used:", "win without one"};
    case 2:
      return {"A ball was lost:", "win with every ball"};
    default:
      return {"", ""};
  }
}

}  // namespace zumbo::star_goals
