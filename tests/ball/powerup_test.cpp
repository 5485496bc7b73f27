/*
 * Plays a level with each power-up in turn and checks the mode, the remaining count, the logged
 * events and the motion that follows. Sticky and stop are judged by the weld that holds the ball,
 * turbo by the force of the shot, and the bomb by what its blast does to a single target. Times
 * given to run() are milliseconds, and several checks depend on how they add up since the tap or
 * throw.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/event_log.h"
#include "ball_level.h"
#include "console/console.h"

using namespace zumbo;
using zumbo::testing::BallLevel;

namespace {

// The anchor can remain after the ball is freed, so a non-null anchor alone doesn't mean the ball
// is held: the weld must exist and not be removed.
bool anchored(const Player& ball) {
  const Anchor* anchor = ball.anchor();
  return anchor && anchor->weld && !anchor->weld->isRemoved();
}

double distance(engine::Point a, engine::Point b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

engine::Point at(BallLevel& level) {
  return {level.ball().ball()->x, level.ball().ball()->y};
}

// A stop-mode shot up and to the right, and the tap away from the ball that stops it.
void stopInFlight(BallLevel& level) {
  level.game().run.powerUp = PowerUpKind::Stop;
  level.drag(60, -80);
  level.run(200);
  level.rt().tap(400, 300);
}

}  // namespace

TEST(Sticky, TheBallHangsOnTheWallItHitsUntilItIsShotAgain) {
  BallLevel level({.sticky_cnt = 1});
  Player& ball = level.ball();
  // The sticky button, the only one on the open toolbar, selects the mode.
  level.rt().tap(26, 22);
  level.rt().ticks(1);
  ASSERT_EQ(level.game().run.powerUp, PowerUpKind::Sticky);
  level.placeBall(340, 200);
  // Setting the speed directly sends the ball at the wall without a drag, so the sticky mode is
  // spent by the hit and not by a shot.
  ball.body()->setLinearVelocity({300, 0});
  level.run(300);
  ASSERT_TRUE(anchored(ball));
  EXPECT_EQ(level.game().run.powerUp, PowerUpKind::None);
  EXPECT_EQ(level.game().run.powerUpsLeft(PowerUpKind::Sticky), 0);
  EXPECT_TRUE(level.game().run.powerUpsUsed);
  EXPECT_NE(level.events("powerup")[0].find("\"name\": \"sticky\""), std::string::npos);
  engine::Point hang = at(level);
  // y grows downwards, so a value under 250 means the ball hangs up on the wall and hasn't dropped
  // to the floor.
  EXPECT_LT(hang.y, 250);
  level.run(2000);
  EXPECT_LT(distance(at(level), hang), 0.5);
  EXPECT_FALSE(ball.player_is_moving);
  level.drag(-60, 0);
  EXPECT_FALSE(anchored(ball));
  // The anchor is still readable once its weld is gone, but its pinpoint has been cleared.
  EXPECT_FALSE(ball.anchor()->pinpoint);
  level.run(300);
  EXPECT_GT(distance(at(level), hang), 10);
}

TEST(Stop, ATapPinsTheFlyingBallForTwoSecondsWithACountdown) {
  BallLevel level({.stop_cnt = 1});
  Player& ball = level.ball();
  level.game().run.powerUp = PowerUpKind::Stop;
  level.drag(60, -80);
  EXPECT_TRUE(ball.moveStopBall);
  EXPECT_TRUE(level.shows("Tap on ball to stop it for 2 seconds"));
  level.run(200);
  level.rt().tap(400, 300);
  level.rt().ticks(2);
  EXPECT_FALSE(ball.moveStopBall);
  EXPECT_EQ(level.game().run.powerUp, PowerUpKind::None);
  EXPECT_EQ(level.game().run.powerUpsLeft(PowerUpKind::Stop), 0);
  ASSERT_TRUE(anchored(ball));
  EXPECT_TRUE(ball.anchor()->stopy);
  EXPECT_TRUE(level.shows("2"));
  // The pivot takes the ball's speed out within a few steps.
  level.run(200);
  engine::Point held = at(level);
  // With the two ticks and the 200 ms above, this passes one second since the tap, so the
  // countdown reads 1. The next 850 ms end at about 1850, still held, and the last 150 pass 2000,
  // where the ball is freed.
  level.run(800);
  EXPECT_TRUE(level.shows("1"));
  EXPECT_LT(distance(at(level), held), 0.5);
  level.run(850);
  EXPECT_LT(distance(at(level), held), 0.5);
  level.run(150);
  EXPECT_TRUE(level.shows("0"));
  EXPECT_FALSE(anchored(ball));
  level.run(300);
  EXPECT_GT(at(level).y, held.y + 10);
}

TEST(Stop, PausedTheHoldKeepsItsRemainingTime) {
  BallLevel level({.stop_cnt = 1});
  Player& ball = level.ball();
  stopInFlight(level);
  level.run(500);
  ball.setPause(true);
  // The ball's own pause and the physics pause are separate calls, and both are made here and
  // undone below. The 3000 ms between them would outlast the whole hold if its time kept running.
  level.engine().physics().pause();
  level.run(3000);
  EXPECT_TRUE(anchored(ball));
  ball.setPause(false);
  level.engine().physics().start();
  // 500 ms were used before the pause, so this brings the hold to about 1800 of 2000 ms. The 400
  // after it go past the end.
  level.run(1300);
  EXPECT_TRUE(anchored(ball));
  level.run(400);
  EXPECT_FALSE(anchored(ball));
}

TEST(Stop, ShootingAgainFreesTheBallAndSilencesTheCountdown) {
  BallLevel level({.stop_cnt = 1});
  Player& ball = level.ball();
  stopInFlight(level);
  level.run(400);
  ASSERT_TRUE(anchored(ball));
  level.drag(0, -60);
  EXPECT_FALSE(anchored(ball));
  // The countdown would have turned to 1 about a second after the tap, well inside this run, so a
  // timer left going would show up here.
  level.run(1500);
  EXPECT_FALSE(level.shows("1"));
  EXPECT_FALSE(level.shows("0"));
}

// The shot takes the only ball, leaving ballsLeft at 0. The hint still appears, but the tap
// neither pins the ball nor uses up the stop, and no power-up event is logged.
TEST(Stop, WithTheLastBallSpentTheTapIsRefused) {
  BallLevel level({.lives = 1, .stop_cnt = 1});
  Player& ball = level.ball();
  level.game().run.powerUp = PowerUpKind::Stop;
  level.drag(60, -80);
  EXPECT_EQ(level.game().run.ballsLeft, 0);
  EXPECT_TRUE(level.shows("Tap on ball to stop it for 2 seconds"));
  level.run(200);
  level.rt().tap(400, 300);
  level.rt().ticks(2);
  EXPECT_FALSE(anchored(ball));
  EXPECT_EQ(level.game().run.powerUpsLeft(PowerUpKind::Stop), 1);
  EXPECT_TRUE(level.events("powerup").empty());
}

TEST(Turbo, AFullShotPushesWith1500AndUsesTheTurbo) {
  BallLevel level({.turbo_cnt = 1});
  Player& ball = level.ball();
  level.game().run.powerUp = PowerUpKind::Turbo;
  level.drag(150, 0);
  EXPECT_NEAR(ball.xForce, 1500, 1e-6);
  EXPECT_EQ(level.game().run.powerUp, PowerUpKind::None);
  EXPECT_EQ(level.game().run.powerUpsLeft(PowerUpKind::Turbo), 0);
  EXPECT_NE(level.events("powerup")[0].find("\"name\": \"turbo\""), std::string::npos);
  // The shot event names the turbo mode "kamikaze", while the power-up event calls it "turbo".
  EXPECT_NE(level.events("shot")[0].find("\"mode\": \"kamikaze\""), std::string::npos);
  auto& audio = level.engine().audio();
  // The sound is checked only where an audio device is available, so the rest of the test still
  // runs without one.
  if (audio.isAvailable()) {
    EXPECT_NE(audio.channelInfo(17).name.find("powerup_shot"), std::string::npos);
  }
  level.rt().ticks(2);
  EXPECT_GT(ball.body()->linearVelocity().x, 1000);
}

class Bomb : public ::testing::Test {
 protected:
  // Throws a bomb from the ledge to the right at what stands there, and lets it go off.
  void throwAt(const std::string& target) {
    // The chosen target moves to x 300, level with the ball's start at 220, and the other two are
    // removed. Any points scored then come from that target alone.
    for (const char* name : {"ice_b", "sleeper", "patrol"}) {
      auto sprite = level.sprite(name);
      if (name == target) {
        sprite->x = 300;
        sprite->y = 164;
      } else {
        level.game().ts->removeSpriteWithUniqueName(name);
      }
    }
    // The position is read after this run, so settling onto the ledge isn't mistaken for a push
    // from the blast.
    level.run(100);
    level.game().run.powerUp = PowerUpKind::Bomb;
    before = at(level);
    level.drag(150, 0);
  }
  // Two bombs are given so that a throw leaves a count of 1, which tells using one from clearing
  // them all.
  BallLevel level{{.file = "targets", .bomb_cnt = 2, .startx = 220, .starty = 164}};
  engine::Point before;
};

TEST_F(Bomb, IsThrownInsteadOfTheBallAndItsBlastHitsAnIceBlockOnce) {
  throwAt("ice_b");
  Player& ball = level.ball();
  // Throwing a bomb costs no ball, so the count stays at its starting 5.
  EXPECT_EQ(level.game().run.ballsLeft, 5);
  EXPECT_EQ(level.game().run.powerUpsLeft(PowerUpKind::Bomb), 1);
  EXPECT_EQ(level.game().run.powerUp, PowerUpKind::None);
  ASSERT_TRUE(ball.bomb);
  EXPECT_EQ(ball.bomb->name, "bomb");
  EXPECT_EQ(ball.followObject, "bomb");
  // The throw is logged as a bomb with the force it got, and no ball is shot.
  EXPECT_TRUE(level.events("shot").empty());
  ASSERT_EQ(level.events("bomb").size(), 1u);
  EXPECT_EQ(BallLevel::field(level.events("bomb")[0], "force_x"), 125);
  for (int i = 0; i < 30 && ball.bomb; ++i) level.rt().ticks(1);
  EXPECT_FALSE(ball.bomb);
  EXPECT_EQ(ball.followObject, "dontfollowanything");
  EXPECT_TRUE(level.engine().particles().emitter("bomb_emitter1"));
  level.run(300);
  auto ice = level.events("ice");
  // One event and a score of exactly 100 show that the lasting blast didn't count the same block
  // twice.
  ASSERT_EQ(ice.size(), 1u);
  EXPECT_EQ(BallLevel::field(ice[0], "points"), 100);
  EXPECT_EQ(loader::TSSprite::of(level.sprite("ice_b"))->activeFrame(), 3);
  EXPECT_EQ(level.game().run.score, 100);
  EXPECT_LT(distance(at(level), before), 2);
  level.run(500);
  // The view follows nothing right after the blast and goes back to the player within the 800 ms
  // run since then.
  EXPECT_EQ(ball.followObject, "player");
}

TEST_F(Bomb, AnEnemyAtRestIsWorth200) {
  throwAt("sleeper");
  level.run(600);
  EXPECT_FALSE(level.sprite("sleeper"));
  EXPECT_EQ(level.game().run.score, 200);
}

TEST_F(Bomb, APatrollingEnemyIsWorth400) {
  // Checks that the sprite really has a path, which sets it apart from the sleeper worth 200.
  ASSERT_TRUE(loader::ts_objectOf(level.sprite("patrol").get())->tsPathNode);
  throwAt("patrol");
  level.run(600);
  EXPECT_FALSE(level.sprite("patrol"));
  EXPECT_EQ(level.game().run.score, 400);
}
