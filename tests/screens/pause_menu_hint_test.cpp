/*
 * Checks the pause menu's hint and its time line as plain functions, with no engine or game behind
 * them: a progress record and a next-level flag go in, text comes out.
 */
#include "ui/pause_menu_hint.h"

#include <gtest/gtest.h>

using namespace zumbo::pause_menu_hint;

TEST(PauseMenuHint, FirstRuleThatHoldsNamesTheNextGoal) {
  struct Case {
    int s1, s2, s3, nextOpen;
    const char* hint;
  };
  for (const auto& c : {
           Case{1, 1, 1, 1, "Can you break highscore?"},
           Case{1, 1, 0, 1, "Can you finish the stage without any casualties?"},
           Case{1, 0, 0, 1, "Can you finish the stage without any powerups?"},
           Case{0, 0, 0, 1, "Can you finish the stage in time?"},  // lost now, won before
           Case{0, 0, 0, 0, "Can you finish the stage?"},          // never won, or the last level
       }) {
    // old_star1 stays 1 in every row, so the last two rows differ just in nextOpen, which decides
    // between the hint about time and the general one.
    zumbo::LevelProgress level{
        .level_unlocked = 1, .star1 = c.s1, .star2 = c.s2, .star3 = c.s3, .old_star1 = 1};
    EXPECT_EQ(hintFor(level, c.nextOpen == 1), c.hint);
  }
  EXPECT_EQ(hintFor({}, false), "Can you finish the stage?");
}

TEST(PauseMenuHint, TimeLineWritesPlainWholeNumbers) {
  EXPECT_EQ(remainingTimeLine(12, 25), "Remaining Time: 12/25 seconds");
  EXPECT_EQ(remainingTimeLine(0, 1500), "Remaining Time: 0/1500 seconds");
}
