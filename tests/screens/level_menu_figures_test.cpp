/*
 * Checks the plain calculations behind the level menu, with no screen or engine involved: the
 * figures and stars of a run, the verdict for them, the personal best, whether a next level is
 * available, and when to ask for a rating. Each function takes stored values and returns a result,
 * so the tests pass records in directly. The rating test also feeds the record made by rateAnswer
 * back into isRatePromptDue.
 */
#include "ui/level_menu_figures.h"

#include <gtest/gtest.h>

using namespace zumbo;
using namespace zumbo::level_menu_figures;

namespace {

// A level's stored progress after a run.
LevelProgress info(int score, int timeBonus, int ballsBonus, int high, int s1, int s2, int s3) {
  // The total is summed here while the high score is passed in, so a test can set the two apart:
  // 1200 + 7000 + 3000 gives 11200. The stars ever won are set equal to the run's.
  return {.lives_left = 3,
          .time_bonus = timeBonus,
          .lives_bonus = ballsBonus,
          .score_bonus = score,
          .total_score = score + timeBonus + ballsBonus,
          .high_score = high,
          .level_unlocked = 1,
          .star1 = s1,
          .star2 = s2,
          .star3 = s3,
          .old_star1 = s1,
          .old_star2 = s2,
          .old_star3 = s3};
}

}  // namespace

TEST(LevelMenuFigures, ReadsTheBreakdownAndStarsOfTheRun) {
  RunFigures won = runFigures(info(1200, 7000, 3000, 11200, 1, 1, 0));
  EXPECT_EQ(won.score_bonus, 1200);
  EXPECT_EQ(won.time_bonus, 7000);
  EXPECT_EQ(won.lives_bonus, 3000);
  EXPECT_EQ(won.total_score, 11200);
  EXPECT_EQ(won.high_score, 11200);
  EXPECT_EQ(won.stars, 2);
  RunFigures none = runFigures({});
  EXPECT_EQ(none.total_score, 0);
  EXPECT_EQ(none.stars, 0);
}

TEST(LevelMenuFigures, VerdictNamesTheNextStarsGoal) {
  struct Case {
    int stars;
    bool finished;
    const char* verdict;
    std::array<const char*, 3> hints;
  };
  // With no stars the finished flag decides the verdict; the other rows are finished runs, where
  // the star count does.
  for (const auto& c : {
           Case{0, false, "NOT ENOUGH", {"Can you finish", "the stage?", ""}},
           Case{0, true, "JUST ENOUGH", {"Can you finish", "the stage in time?", ""}},
           Case{1, true, "GOOD JOB", {"Can you finish", "the stage without", "any powerups?"}},
           Case{2, true, "EXCELLENT", {"Can you finish", "the stage without", "any casualties?"}},
           Case{3, true, "BRILLIANT", {"You have finished", "this level like", "a professional!"}},
       }) {
    Verdict v = verdictFor(c.stars, c.finished);
    EXPECT_EQ(v.verdict, c.verdict);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(v.hints[i], c.hints[i]) << c.verdict << " line " << i;
  }
}

// Equalling the best is enough, but the total must be above zero: 0 against a best of 0 is equal
// and still earns no badge.
TEST(LevelMenuFigures, PersonalBestWhenTheRunEqualsOrBeatsTheBest) {
  EXPECT_TRUE(isPersonalBest(runFigures(info(1000, 0, 0, 1000, 0, 0, 0))));  // equal
  EXPECT_FALSE(isPersonalBest(runFigures(info(900, 0, 0, 1000, 0, 0, 0))));  // below
  EXPECT_FALSE(isPersonalBest(runFigures(info(0, 0, 0, 0, 0, 0, 0))));       // nothing scored
  EXPECT_FALSE(isPersonalBest(runFigures(info(0, 0, 0, 5000, 0, 0, 0))));    // a lost run
}

// Two conditions must hold: the level lies before the end of the table, and the record is
// unlocked. At level 5 of 5 an open record does not help.
TEST(LevelMenuFigures, NextLevelOnlyWhenItExistsAndIsOpen) {
  LevelProgress open = info(0, 0, 0, 0, 0, 0, 0);
  LevelProgress locked = open;
  locked.level_unlocked = 0;
  EXPECT_TRUE(isNextLevelAvailable(4, 5, open));
  EXPECT_FALSE(isNextLevelAvailable(4, 5, locked));
  EXPECT_FALSE(isNextLevelAvailable(5, 5, open));  // the last level
  EXPECT_FALSE(isNextLevelAvailable(5, 5, {}));    // beyond the table
}

TEST(LevelMenuFigures, RatePromptAtMostOnceADayFromLevelTen) {
  const double now = 1'700'000'000;
  const auto dayAgo = static_cast<std::int64_t>(now) - 86400;
  // All three conditions are at their limit here: choice 1, exactly 86,400 seconds since the
  // stored date, and level 10. Each line below breaks one of them.
  EXPECT_TRUE(isRatePromptDue({1, dayAgo}, now, 10));
  EXPECT_FALSE(isRatePromptDue({1, dayAgo}, now, 9));
  EXPECT_FALSE(isRatePromptDue({1, dayAgo + 1}, now, 12));  // not a full day yet
  EXPECT_FALSE(isRatePromptDue({2, dayAgo}, now, 12));      // chose to rate
  EXPECT_FALSE(isRatePromptDue({3, dayAgo}, now, 12));      // declined

  // The stored choice is not the button number: button 1 (rate) stores 2, button 2 (decline)
  // stores 3, and button 3 (later) stores 1, the one choice that lets the prompt return.
  EXPECT_EQ(rateAnswer(1, now)->rate_dialog_choice, 2);
  EXPECT_EQ(rateAnswer(2, now)->rate_dialog_choice, 3);
  // The date is kept in whole seconds, so the extra 0.7 is cut off and the next prompt falls due
  // at now + 86,400 exactly.
  auto later = rateAnswer(3, now + 0.7);
  EXPECT_EQ(later->rate_dialog_choice, 1);
  EXPECT_EQ(later->rate_dialog_first_show_date, static_cast<std::int64_t>(now));
  // Button 0 is no answer, so there is no record to store.
  EXPECT_FALSE(rateAnswer(0, now).has_value());
  // "Remind me later" waits a full day again.
  EXPECT_FALSE(isRatePromptDue(*later, now + 86399, 12));
  EXPECT_TRUE(isRatePromptDue(*later, now + 86400, 12));
}
