/*
 * Exercises the rules of one attempt at a level without an engine. Calls such as shotSpent,
 * starTaken and ballLost change the balls, points and power-ups, and result turns what is left
 * into bonuses and stars. Cases share the starting state from started or build a run with just the
 * numbers they need, and a small recording view notes what a watcher is told.
 */
#include "game/level_run.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace zumbo;

namespace {

// The power-up counts go by position: the 2 is Sticky and the 0 is Turbo, and the other two kinds
// have one use each.
LevelRun started() {
  return LevelRun({.balls = 5, .seconds = 30, .stars = 3, .powerUps = {2, 1, 0, 1}});
}

// What a view is told: the balls left each time.
struct RecordingView : LevelRunView {
  void showRun(const LevelRun& run) override { balls.push_back(run.ballsLeft); }
  std::vector<int> balls;
};

TEST(LevelRun, StartsWithTheLevelsBallsSecondsStarsAndPowerUps) {
  LevelRun run = started();
  EXPECT_EQ(run.ballsLeft, 5);
  EXPECT_EQ(run.secondsLeft, 30);
  EXPECT_EQ(run.starsToTake, 3);
  EXPECT_EQ(run.powerUpsLeft(PowerUpKind::Sticky), 2);
  EXPECT_EQ(run.powerUpsLeft(PowerUpKind::Turbo), 0);
  // None is a valid argument and must answer 0, not one of the four counts.
  EXPECT_EQ(run.powerUpsLeft(PowerUpKind::None), 0);
  EXPECT_EQ(run.powerUp, PowerUpKind::None);
  EXPECT_TRUE(run.acceptsInput);
  EXPECT_FALSE(run.finished);
}

TEST(LevelRun, EachStarOfAShotIsWorthMoreAndANewShotStartsAgain) {
  LevelRun run = started();
  // The first star of a shot scores 200 and the second 400. shotSpent starts the count again, so
  // the third star is worth 200 and the score is 200 + 400 + 200 = 800, while the stars taken
  // still add up to all three.
  EXPECT_EQ(run.starTaken(), 200);
  EXPECT_EQ(run.starTaken(), 400);
  run.shotSpent();
  EXPECT_EQ(run.ballsLeft, 4);
  EXPECT_EQ(run.starTaken(), 200);
  EXPECT_EQ(run.score, 800);
  EXPECT_TRUE(run.allStarsTaken());
  // A bomb throw starts a shot for the stars without spending a ball.
  run.bombThrown();
  EXPECT_EQ(run.starsThisShot, 0);
  EXPECT_EQ(run.ballsLeft, 4);
}

TEST(LevelRun, IceAndBlastsScoreByTheirRules) {
  LevelRun run = started();
  bool broken = false;
  struct Hit {
    int frame, points;
  };
  // The flag is carried from hit to hit. Frames 1, 3 and 5 pay and the even ones do not; the
  // second hit on frame 5 gives 0, so breaking the ice pays once. The hits make 700, and the two
  // blasts below bring the score to 1300.
  for (Hit hit : {Hit{1, 100}, Hit{2, 0}, Hit{3, 200}, Hit{4, 0}, Hit{5, 400}, Hit{5, 0}})
    EXPECT_EQ(run.iceHit(hit.frame, broken), hit.points) << hit.frame;
  EXPECT_TRUE(broken);
  EXPECT_EQ(run.blasted(true), 400);
  EXPECT_EQ(run.blasted(false), 200);
  EXPECT_EQ(run.score, 1300);
}

TEST(LevelRun, AUsedPowerUpIsSpentAndTheBallGoesBackToPlain) {
  LevelRun run = started();
  run.choose(PowerUpKind::Stop);
  run.powerUpSpent(PowerUpKind::Stop);
  EXPECT_EQ(run.powerUpsLeft(PowerUpKind::Stop), 0);
  EXPECT_EQ(run.powerUp, PowerUpKind::None);
  EXPECT_TRUE(run.powerUpsUsed);
  // One spent without uses left stays at none.
  run.powerUpSpent(PowerUpKind::Stop);
  EXPECT_EQ(run.powerUpsLeft(PowerUpKind::Stop), 0);
}

TEST(LevelRun, ALostBallCountsAndTheLastOneStaysAtNone) {
  LevelRun run({.balls = 1});
  run.choose(PowerUpKind::Sticky);
  run.ballLost();
  EXPECT_EQ(run.ballsLeft, 0);
  EXPECT_EQ(run.ballsLost, 1);
  EXPECT_EQ(run.powerUp, PowerUpKind::None);
  run.ballLost();
  EXPECT_EQ(run.ballsLeft, 0);
}

TEST(LevelRun, TheClockStopsAtZero) {
  LevelRun run({.seconds = 1});
  run.secondPassed();
  run.secondPassed();
  EXPECT_EQ(run.secondsLeft, 0);
}

TEST(LevelRun, TheResultAddsBonusesAndGivesAStarForEachRuleKept) {
  // Each ball and each second left is worth 1000: 5000 + 12000 + 1400 points = 18400.
  LevelRun clean({.balls = 5, .seconds = 12});
  clean.addPoints(1400);
  LevelResult r = clean.result(3);
  EXPECT_EQ(r.id, 3);
  EXPECT_EQ(r.lives_bonus, 5000);
  EXPECT_EQ(r.time_bonus, 12000);
  EXPECT_EQ(r.total_score, 18400);
  EXPECT_EQ(r.star1 + r.star2 + r.star3, 3);

  // Here the clock is at 0, a power-up was spent and a ball was lost, so no star is left. The lost
  // ball leaves 2 of 3, hence 2000 + 300 = 2300.
  LevelRun late({.balls = 3, .seconds = 0, .powerUps = {1, 0, 0, 0}});
  late.addPoints(300);
  late.powerUpSpent(PowerUpKind::Sticky);
  late.ballLost();
  LevelResult l = late.result(3);
  EXPECT_EQ(l.time_bonus, 0);
  EXPECT_EQ(l.lives_bonus, 2000);
  EXPECT_EQ(l.total_score, 2300);
  EXPECT_EQ(l.star1, 0);
  EXPECT_EQ(l.star2, 0);
  EXPECT_EQ(l.star3, 0);
}

TEST(LevelRun, AWatchingViewIsShownEachChangeWhileItLives) {
  LevelRun run = started();
  auto view = std::make_shared<RecordingView>();
  // Watching tells the view the present state at once, which is why the recorded list begins with
  // 5, before any change.
  run.watch(view);
  run.shotSpent();
  run.ballLost();
  EXPECT_EQ(view->balls, (std::vector<int>{5, 4, 3}));
  view.reset();
  run.shotSpent();  // nobody to tell
  EXPECT_EQ(run.ballsLeft, 2);
}

// These words differ from the enumerators, as with kamikaze for Turbo, so renaming an enumerator
// must leave the strings alone.
TEST(LevelRun, ModesAreLoggedByTheNamesRecordedRunsUse) {
  EXPECT_EQ(modeLogName(PowerUpKind::None), "normal");
  EXPECT_EQ(modeLogName(PowerUpKind::Turbo), "kamikaze");
  EXPECT_EQ(modeLogName(PowerUpKind::Bomb), "bomb");
}

}  // namespace
