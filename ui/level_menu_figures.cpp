/*
 * Holds the result board's decisions as plain functions of their arguments: the store's records
 * and the time are passed in, so the same input gives the same answer.
 */
#include "ui/level_menu_figures.h"

#include <algorithm>
#include <cmath>


namespace zumbo::level_menu_figures {

namespace {

constexpr double kOneDay = 86400;

}  // namespace

RunFigures runFigures(const LevelProgress& level) {
  RunFigures run;
  run.time_bonus = level.time_bonus;
  run.lives_bonus = level.lives_bonus;
  run.score_bonus = level.score_bonus;
  run.total_score = level.total_score;
  run.high_score = level.high_score;
  // A star counts only when its field is exactly 1: fields 1, 0, 1 make two stars.
  for (int star : {level.star1, level.star2, level.star3}) run.stars += star == 1 ? 1 : 0;
  return run;
}

Verdict verdictFor(int stars, bool levelFinished) {
  // Counts outside 0 to 3 are pulled to the nearest end, so 5 reads as 3. Only the case without
  // stars asks whether the level was won.
  switch (std::clamp(stars, 0, 3)) {
    case 1:
      return {"GOOD JOB", {"Can you finish", "the stage without", "any powerups?"}};
    case 2:
      return {"EXCELLENT", {"Can you finish", "the stage without", "any casualties?"}};
    case 3:
      return {"BRILLIANT", {"You have finished", "this level like", "a professional!"}};
    default:
      if (levelFinished) return {"JUST ENOUGH", {"Can you finish", "the stage in time?", ""}};
      return {"NOT ENOUGH", {"Can you finish", "the stage?", ""}};
  }
}

bool isNextLevelAvailable(int currLevel, int levelCount, const LevelProgress& nextLevel) {
  return currLevel < levelCount && nextLevel.level_unlocked == 1;
}

bool isRatePromptDue(const RateDialog& state, double now, int currLevel) {
  // Choice 1 is the one state that still asks. Shown at second 1000, the prompt is due again from
  // second 87400, and level 10 is the first that passes.
  return state.rate_dialog_choice == 1 &&
         static_cast<double>(state.rate_dialog_first_show_date) + kOneDay <= now && currLevel > 9;
}

// Buttons 1 and 2 store choices that isRatePromptDue() refuses, which ends the asking. Button 3
// stores choice 1 with the present time, which starts another day's wait.
std::optional<RateDialog> rateAnswer(int buttonIndex, double now) {
  auto seconds = static_cast<std::int64_t>(std::floor(now));
  switch (buttonIndex) {
    case 1:
      return RateDialog{2, seconds};
    case 2:
      return RateDialog{3, seconds};
    case 3:
      return RateDialog{1, seconds};
    default:
      return std::nullopt;
  }
}

}  // namespace zumbo::level_menu_figures
