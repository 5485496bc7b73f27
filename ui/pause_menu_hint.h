#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "persistence/level_progress.h"

namespace zumbo::pause_menu_hint {

/// The hint at the next goal on a level, from its stored progress: the first rule that holds of
/// third star, second star, first star of the last run, next level open.
std::string_view hintFor(const LevelProgress& level, bool nextLevelOpen);

/// "Remaining Time: 12/25 seconds".
std::string remainingTimeLine(int remainingSeconds, int timeToFinish);

}  // namespace zumbo::pause_menu_hint
