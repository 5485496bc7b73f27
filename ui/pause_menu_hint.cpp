/*
 * Chooses the pause menu's hint and formats its time line, using nothing but the arguments.
 */
#include "ui/pause_menu_hint.h"

namespace zumbo::pause_menu_hint {

std::string_view hintFor(const LevelProgress& level, bool nextLevelOpen) {
  // Tested from the third star down: with star3 and star1 both 1, the highscore line wins.
  if (level.star3 == 1) return "Can you break highscore?";
  if (level.star2 == 1) return "Can you finish the stage without any casualties?";
  if (level.star1 == 1) return "Can you finish the stage without any powerups?";
  if (nextLevelOpen) return "Can you finish the stage in time?";
  return "Can you finish the stage?";
}

std::string remainingTimeLine(int remainingSeconds, int timeToFinish) {
  return "Remaining Time: " + std::to_string(remainingSeconds) + "/" +
         std::to_string(timeToFinish) + " seconds";
}

}  // namespace zumbo::pause_menu_hint
