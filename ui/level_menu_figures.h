#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "persistence/database.h"

namespace zumbo::level_menu_figures {

/// What the result board shows of a level's stored record.
struct RunFigures {
  int score_bonus = 0;
  int time_bonus = 0;
  int lives_bonus = 0;
  int total_score = 0;
  int high_score = 0;
  int stars = 0;  ///< stars of the run, always the first `stars` of three
};

/// The figures of a level's stored progress.
RunFigures runFigures(const LevelProgress& level);

/// The verdict over the stars and the three hint lines that name the next star's goal.
struct Verdict {
  std::string_view verdict;
  std::array<std::string_view, 3> hints;
};

/// The verdict for a run of `stars` stars; a won run without stars is "JUST ENOUGH".
Verdict verdictFor(int stars, bool levelFinished);

/// The run equalled or beat the best stored before it, and scored.
inline bool isPersonalBest(const RunFigures& run) {
  return run.high_score <= run.total_score && run.total_score > 0;
}

/// A next level exists after `currLevel` and its stored progress says it is open.
bool isNextLevelAvailable(int currLevel, int levelCount, const LevelProgress& nextLevel);

/// The rate prompt is due: the player is to be asked, a day has passed since the last answer
/// (`now` in wall-clock seconds), and the run was level 10 or later.
bool isRatePromptDue(const RateDialog& state, double now, int currLevel);

/// The rate state to store for the prompt's answer (button 1 rate, 2 no thanks, 3 later);
/// nothing for any other answer.
std::optional<RateDialog> rateAnswer(int buttonIndex, double now);

}  // namespace zumbo::level_menu_figures
