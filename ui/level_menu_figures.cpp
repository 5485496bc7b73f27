/*
 * Turns a level's stored integers and the rate dialog's state into the plain figures, texts and
 * yes-or-no answers that a result board needs. The functions keep no state: stored arrays are read
 * field by field through `storedField`, and the current time is passed in.
 */
#include "ui/level_menu_figures.h"

#include <algorithm>
#include <cmath>

#include "ui/stored_array.h"

namespace zumbo::level_menu_figures {

namespace {

constexpr double kOneDay = 86400;

}  // namespace

RunFigures runFigures(const std::vector<int>& levelInfo) {
  RunFigures run;
  run.time_bonus = storedField(levelInfo, 3);
  run.lives_bonus = storedField(levelInfo, 4);
  run.score_bonus = storedField(levelInfo, 5);
  run.total_score = storedField(levelInfo, 6);
  run.high_score = storedField(levelInfo, 7);
  // A field counts when it is exactly 1, so 1, 1, 0 gives two stars and the sum stays within 0 to
  // 3.
  for (std::size_t position = 8; position <= 10; ++position)
    run.stars += storedField(levelInfo, position) == 1 ? 1 : 0;
  return run;
}

Verdict verdictFor(int stars, bool levelFinished) {
  // Counts outside the range take the nearest case: 5 reads as 3, and -1 as 0, where
  // `levelFinished` picks the verdict.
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

bool isNextLevelAvailable(int currLevel, int levelCount, const std::vector<int>& nextLevelInfo) {
  return currLevel < levelCount && storedField(nextLevelInfo, 2) == 1;
}

bool isRatePromptDue(const RateDialog& state, double now, int currLevel) {
  return state.rate_dialog_choice == 1 &&
         static_cast<double>(state.rate_dialog_first_show_date) + kOneDay <= now && currLevel > 9;
}

std::optional<RateDialog> rateAnswer(int buttonIndex, double now) {
  auto seconds = static_cast<std::int64_t>(std::floor(now));
  // "Later" stores choice 1, the one `isRatePromptDue` requires, so the prompt can return a day
  // on; 2 and 3 silence it.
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
