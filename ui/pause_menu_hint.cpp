/*
 * Chooses the hint for a level and formats its time line, keeping no state.
 */
#include "ui/pause_menu_hint.h"

#include "ui/stored_array.h"

namespace zumbo::pause_menu_hint {

namespace {

bool isSet(const std::vector<int>& record, std::size_t position) {
  return storedField(record, position) == 1;
}

}  // namespace

// The order of the tests decides: with positions 8 and 9 set but not 10, the casualties hint wins.
// An empty array reads as 0 everywhere and gives the last hint.
std::string_view hintFor(const std::vector<int>& levelInfo) {
  if (isSet(levelInfo, 10)) return "Can you break highscore?";
  if (isSet(levelInfo, 9)) return "Can you finish the stage without any casualties?";
  if (isSet(levelInfo, 8)) return "Can you finish the stage without any powerups?";
  if (isSet(levelInfo, 11)) return "Can you finish the stage in time?";
  return "Can you finish the stage?";
}

std::string remainingTimeLine(int remainingSeconds, int timeToFinish) {
  return "Remaining Time: " + std::to_string(remainingSeconds) + "/" +
         std::to_string(timeToFinish) + " seconds";
}

}  // namespace zumbo::pause_menu_hint
