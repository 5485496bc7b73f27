/*
 * Plays touch gestures on the ball of a small fixture level and checks what the aim does with
 * them: the arrow and readout, the force put on the ball, the balls spent and the lines in the
 * event log. A gesture is either a whole drag() or an aim() that leaves the finger down until
 * release(), so that a test can look at the state in between. The log gathers lines from the
 * moment the level is built, so counts of events include what happened while the level settled.
 */
#include <gtest/gtest.h>

#include "game/event_log.h"
#include "ball_level.h"
#include "console/console.h"

using namespace zumbo;
using zumbo::testing::BallLevel;

TEST(Aiming, AFullStrengthShotToTheRightPushesWith500AndSpendsABall) {
  BallLevel level;
  Player& ball = level.ball();
  level.aim(150, 0);
  EXPECT_TRUE(ball.isAiming());
  EXPECT_TRUE(ball.arrow->isVisible);
  EXPECT_TRUE(level.game().run.aimShown);  // the pause button waits
  EXPECT_TRUE(ball.glow->isVisible);
  // The arrow's rotation is 45 while the readout says 0 degrees, so the two differ by a fixed turn
  // of the art.
  EXPECT_NEAR(ball.arrow->rotation, 45, 1e-3);
  EXPECT_TRUE(level.shows("100% / 0\u00B0"));
  level.release(150, 0);
  EXPECT_FALSE(ball.isAiming());
  EXPECT_FALSE(ball.arrow->isVisible);
  EXPECT_FALSE(level.game().run.aimShown);
  EXPECT_FALSE(ball.glow->isVisible);
  EXPECT_NEAR(ball.xForce, 500, 1e-9);
  EXPECT_NEAR(ball.yForce, 0, 0.01);
  auto shots = level.events("shot");
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(BallLevel::field(shots[0], "power"), 100);
  EXPECT_EQ(BallLevel::field(shots[0], "angle"), 0);
  EXPECT_EQ(BallLevel::field(shots[0], "force_x"), 500);
  EXPECT_NE(shots[0].find("\"mode\": \"normal\""), std::string::npos);
  // The force goes on after the touch, and a ball is spent then.
  EXPECT_EQ(level.game().run.ballsLeft, 4);
  EXPECT_EQ(level.console().LivesLeft->text(), "4");
  double startX = ball.ball()->x;
  level.run(300);
  EXPECT_GT(ball.ball()->x, startX + 100);
  EXPECT_GT(ball.body()->linearVelocity().x, 300);
}

TEST(Aiming, ADiagonalFullStrengthShotNeedsNoLimiting) {
  BallLevel level;
  // This drag is as long as the 150 of a straight one: the root of 106.07² + 106.07² is 150. The
  // expected force is about 526 along the diagonal, more than 500, yet each axis stays below 500.
  // A negative y points up and reads as +45 degrees.
  level.drag(106.07, -106.07);
  EXPECT_NEAR(level.ball().xForce, 372.16, 0.05);
  EXPECT_NEAR(level.ball().yForce, -372.16, 0.05);
  EXPECT_EQ(BallLevel::field(level.events("shot")[0], "angle"), 45);
}

TEST(Aiming, StrengthLocksAt95AndTheReadoutFallsBackSlowly) {
  BallLevel level;
  Player& ball = level.ball();
  level.aim(150, 0);
  engine::Point start = level.ballOnScreen();
  EXPECT_TRUE(ball.strength.powerCapped);
  std::vector<int> shown;
  // Pulling back from the lock costs little: nothing at 100, then 10/95 at 90 and 20/95 at 80, so
  // the scale goes 95, 94.89, 94.68. As shares of 95 these are 100, 99.9 and 99.7 percent, and the
  // readout drops the fraction.
  for (double x : {100, 90, 80}) {
    level.rt().touch(engine::TouchPhase::Moved, start.x + x, start.y);
    level.rt().ticks(1);
    shown.push_back(ball.lastShownPower());
  }
  EXPECT_EQ(shown, (std::vector<int>{100, 99, 99}));
  EXPECT_NEAR(ball.strength.scale, 95 - 10.0 / 95 - 20.0 / 95, 1e-9);
  level.release(80, 0);
  EXPECT_FALSE(ball.strength.powerCapped);
  EXPECT_EQ(ball.strength.scale, 0);
}

TEST(Aiming, AWeakGestureFiresNothingButTheBallRestsAndLooksAround) {
  BallLevel level;
  Player& ball = level.ball();
  ASSERT_FALSE(ball.player_is_moving);
  level.drag(12, 0);
  EXPECT_TRUE(level.events("shot").empty());
  EXPECT_EQ(level.game().run.ballsLeft, 5);
  // The gesture marks the ball as moving although no force was put on it, which is what makes the
  // rest check run again.
  EXPECT_TRUE(ball.player_is_moving);
  ASSERT_TRUE(level.runUntilRest());
  auto rests = level.events("ball_rest");
  // The first rest was logged while the level settled, the second comes from the gesture.
  ASSERT_EQ(rests.size(), 2u);
  EXPECT_NEAR(BallLevel::field(rests[1], "x"), 60, 1);
  EXPECT_NEAR(BallLevel::field(rests[1], "y"), 272, 1);
  std::vector<std::string> seen;
  // Keeps a face when it differs from the last one kept, so a sequence that plays over many ticks
  // counts once.
  for (int i = 0; i < 30; ++i) {
    level.rt().ticks(1);
    std::string face = level.faceSequence();
    if (!face.empty() && (seen.empty() || seen.back() != face)) seen.push_back(face);
  }
  EXPECT_EQ(seen, std::vector<std::string>{"look_left_right"});
  EXPECT_EQ(ball.ball()->rotation, 0);
}

TEST(Aiming, NoAimWithoutBallsWhileTheViewIsDraggedOrWhileThePlayIsOff) {
  BallLevel level;
  Player& ball = level.ball();
  level.game().run.ballsLeft = 0;
  level.drag(150, 0);
  EXPECT_TRUE(level.events("shot").empty());
  level.game().run.ballsLeft = 3;
  ball.movingAroundLevel = true;
  level.drag(150, 0);
  EXPECT_TRUE(level.events("shot").empty());
  // Pausing and resuming ends a drag of the view, so the next refusal can come from acceptsInput
  // alone.
  ball.setPause(true);
  ball.setPause(false);
  EXPECT_FALSE(ball.movingAroundLevel);
  level.game().run.acceptsInput = false;
  level.drag(150, 0);
  EXPECT_TRUE(level.events("shot").empty());
  level.game().run.acceptsInput = true;
  // With each bar lifted the same drag fires, which shows that the refusals above came from the
  // bars and not from the gesture.
  level.drag(150, 0);
  EXPECT_EQ(level.events("shot").size(), 1u);
}

TEST(Aiming, TheShotThatLeavesOneBallWarnsAboutIt) {
  BallLevel level({.lives = 2});
  level.drag(60, -40);
  EXPECT_EQ(level.game().run.ballsLeft, 1);
  EXPECT_TRUE(level.shows("This is your last ball!"));
}

TEST(Aiming, AGestureCutOffByTheEndOfPlayLetsGoOfItsTouch) {
  BallLevel level;
  level.aim(80, 0);
  // Play ends between the last move and the release: the release must still clear the aim and the
  // touch focus, though it may not fire.
  level.game().run.acceptsInput = false;
  level.release(80, 0);
  EXPECT_FALSE(level.ball().isAiming());
  EXPECT_FALSE(level.ball().arrow->isVisible);
  EXPECT_FALSE(level.engine().input().focus(0));
  EXPECT_TRUE(level.events("shot").empty());
  // A later touch away from the ball is no aim.
  level.game().run.acceptsInput = true;
  level.rt().touch(engine::TouchPhase::Began, 300, 100);
  level.rt().ticks(1);
  EXPECT_FALSE(level.ball().isAiming());
}

TEST(Aiming, ATouchBesideTheBallDoesNotAim) {
  BallLevel level;
  engine::Point ball = level.ballOnScreen();
  level.rt().touch(engine::TouchPhase::Began, ball.x + 100, ball.y - 100);
  level.rt().ticks(1);
  EXPECT_FALSE(level.ball().isAiming());
}

TEST(Aiming, AShotIsNeverTakenForTheRestThatTheCheckWasStillConfirming) {
  // The ball has come to rest but the check has not yet said so: its stop confirmation is
  // pending when the finger lets go. The force goes on before the ball has moved, so that
  // confirmation must not judge the shot ball as resting.
  BallLevel level;
  Player& ball = level.ball();
  level.aim(150, 0);
  ball.timed_check_in_progress = false;  // as after a respawn: the check looks again
  // The confirmation timer starts within a few ticks, so the wait is bounded and the assertion
  // below tells if it did not.
  for (int i = 0; i < 4 && !ball.temptimer; ++i) level.rt().ticks(1);
  ASSERT_TRUE(ball.temptimer) << "the check started no stop confirmation";
  // Settling has already logged a rest, so the test compares counts and does not expect an empty
  // log.
  std::size_t restsBefore = level.events("ball_rest").size();
  level.release(150, 0);
  level.run(300);
  // The ball must really be fast here, or the checks below would say nothing about a shot ball
  // taken for a resting one.
  ASSERT_GT(ball.body()->linearVelocity().x, 300);
  EXPECT_TRUE(ball.player_is_moving);
  EXPECT_EQ(level.events("ball_rest").size(), restsBefore);
}
