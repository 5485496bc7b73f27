/*
 * Unloads levels while timers, transitions or touches are still under way and checks that nothing
 * of the old world survives or acts later. Most tests load a level, let the ball come to rest,
 * bring play to a chosen state and then let simulated time run on, since a leftover callback would
 * show only after the unload. The rest check the display order, the hook that reports a level's
 * end, and pausing.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ball/teleport.h"
#include "console/console.h"
#include "level_fixture.h"

using namespace zumbo;
using namespace level_test;

namespace {

class LevelTeardown : public LevelTest {
 protected:
  // Returns void because a fatal gtest assertion can only be used in a function without a result.
  void loadAndLand() {
    ASSERT_TRUE(level.load_level(kPowerUps));
    runtime.advanceMs(2000);  // the ball has fallen onto the floor and rests
  }
};

// isThere proves that the state was really reached. Without it, a change in timing could let a
// case pass with nothing pending at the unload.
struct Moment {
  const char* name;
  std::function<void(LevelTeardown&)> reach;  // gets the level there
  std::function<bool(LevelTeardown&)> isThere;
};

// Whatever the ball, the bomb, the teleport or a lost ball have pending when the level is torn
// down is cancelled with it: nothing fires into the removed world (the sanitizers watch), the
// level's end is not called, and the next load plays.
TEST_F(LevelTeardown, ATeardownAtAnyMomentOfPlayIsSafe) {
  const Moment moments[] = {
      {"bomb in flight",
       [](LevelTeardown& t) {
         // The power-up has to be chosen before the shot, which is what puts it to use.
         t.game.run.powerUp = PowerUpKind::Bomb;
         t.shoot(60, -60);
       },
       [](LevelTeardown& t) {
         return t.game.player->bomb && t.game.player->followObject == "bomb";
       }},
      {"bomb just gone off",
       [](LevelTeardown& t) {
         t.game.run.powerUp = PowerUpKind::Bomb;
         t.shoot(60, -60);
         // Steps one tick at a time and stops on the first tick on which the bomb is no longer
         // followed, so the unload comes right after the blast. The limit of 90 ticks, 3 seconds,
         // keeps a bomb that never goes off from hanging the test.
         for (int i = 0; i < 90 && t.game.player->followObject == "bomb"; ++i) t.runtime.ticks(1);
       },
       [](LevelTeardown& t) { return t.game.player->followObject == "dontfollowanything"; }},
      {"teleport drawing the ball in",
       [](LevelTeardown& t) {
         // Opened first, because the teleport stays closed until the last star is taken and this
         // case collects none.
         t.game.teleport->enableTeleport();
         auto exit = t.game.teleport->sprite();
         t.placeBall(exit->x, exit->y);
         t.runtime.ticks(5);
       },
       [](LevelTeardown& t) { return t.game.player->teleported; }},
      {"stop countdown",
       [](LevelTeardown& t) {
         t.game.run.powerUp = PowerUpKind::Stop;
         t.shoot(80, -80);
         t.runtime.ticks(3);
         // Read after the ticks, since the ball is flying and the tap must hit where it is now.
         engine::Point ball = t.ballOnScreen();
         t.runtime.tap(ball.x, ball.y);
         t.runtime.ticks(20);
       },
       [](LevelTeardown& t) { return t.game.player->anchor() && !t.game.player->moveStopBall; }},
      {"respawn of a lost ball",
       [](LevelTeardown& t) {
         t.placeBall(760, 570);  // onto the spikes
         t.runtime.ticks(5);
       },
       [](LevelTeardown& t) { return !t.game.player->ball()->isVisible; }},
      {"game over countdown",
       [](LevelTeardown& t) {
         // With one ball left, losing it ends the game instead of bringing a new ball.
         t.game.run.ballsLeft = 1;
         t.placeBall(760, 570);
         // Long enough for the game to be over but too short for the end of the level to be
         // reported, so the unload falls inside the countdown.
         t.runtime.advanceMs(1200);
       },
       [](LevelTeardown& t) { return t.game.player->gameOver; }},
  };
  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.name);
    loadAndLand();
    moment.reach(*this);
    ASSERT_TRUE(moment.isThere(*this));
    // Watches the player without owning it; a shared pointer here would itself keep it alive and
    // defeat the check below.
    std::weak_ptr<Player> ball = game.player;
    level.unload_level();
    EXPECT_EQ(game.player, nullptr);
    EXPECT_EQ(game.teleport, nullptr);
    // A lost level reports its end within this span, as a later test shows, so a countdown that
    // outlived the unload would raise levelsEnded. The count runs across all the moments and must
    // stay at 0.
    runtime.advanceMs(4000);
    EXPECT_EQ(levelsEnded, 0);
    EXPECT_TRUE(ball.expired()) << "nothing holds the ball of a removed level";
  }
  loadAndLand();
  shoot(60, -60);
  runtime.advanceMs(500);
  EXPECT_LT(game.run.ballsLeft, 5) << "the next level plays";
}

TEST_F(LevelTeardown, TheBallAndItsLayersLieWhereTheDrawingOrderPutsThem) {
  ASSERT_TRUE(level.load_level(kNoStrips));
  auto& group = *game.levelGroup;
  EXPECT_EQ(group.indexOf(game.player->ball().get()), 6);
  EXPECT_EQ(group.children().back(), game.playerStatic);
  // The first child is drawn first, so the smoke lies behind everything else in the group, the
  // ball included.
  auto smoke = group.child(1);
  ASSERT_NE(smoke, nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<engine::Group>(smoke), nullptr) << "the smoke trail";
  EXPECT_EQ(game.teleport->sprite(), game.ts->spriteWithUniqueName("teleport"));
  EXPECT_FALSE(game.teleport->sprite()->isVisible) << "closed until the last star";
}

TEST_F(LevelTeardown, ALostLevelEndsThroughTheShellsHook) {
  loadAndLand();
  game.run.ballsLeft = 1;
  placeBall(760, 570);
  runtime.advanceMs(4000);
  EXPECT_EQ(levelsEnded, 1);
  level.unload_level();
}

// The shell's end of a level tears it down at once, from inside the ball's or the exit's timer.
TEST_F(LevelTeardown, TheEndOfLevelHookMayTearTheLevelDownAtOnce) {
  for (bool won : {false, true}) {
    SCOPED_TRACE(won ? "won" : "lost");
    // The hook needs the level, which does not exist until its constructor returns. The pointer is
    // filled in right afterwards, before a load can start anything that calls the hook.
    Level* running = nullptr;
    int ended = 0;
    Level shellsLevel(game,
                      {.on_level_ended =
                           [&] {
                             ++ended;
                             // Runs inside a timer callback of the level being removed, so the
                             // code that called the hook must not touch the level's objects once
                             // it returns.
                             running->unload_level();
                           }},
                      kTable);
    running = &shellsLevel;
    ASSERT_TRUE(shellsLevel.load_level(kPowerUps));
    runtime.advanceMs(2000);
    if (won) {
      // The two ways to end a level reach the hook from different timers: the exit's when won, the
      // ball's when lost.
      game.teleport->enableTeleport();
      placeBall(game.teleport->sprite()->x, game.teleport->sprite()->y);
    } else {
      game.run.ballsLeft = 1;
      placeBall(760, 570);
    }
    runtime.advanceMs(4000);
    // Exactly one call: tearing down from within the hook must not lead to a second report.
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(shellsLevel.isRunning());
    EXPECT_EQ(game.levelGroup, nullptr);
  }
}

TEST_F(LevelTeardown, PauseAndResumeReachTheBall) {
  loadAndLand();
  level.pauseLevel();
  EXPECT_TRUE(game.player->check_player_timer->isPaused());
  engine::Point ball = ballOnScreen();
  // This stroke leaves the finger down, so aiming can be checked in the middle of the touch.
  stroke(ball, 60, 0, 0, true);
  EXPECT_FALSE(game.player->isAiming()) << "the ball takes no touch while paused";
  // Lifts the finger while still paused; otherwise the old touch would still be down when the next
  // shot begins.
  runtime.touch(engine::TouchPhase::Ended, ball.x + 60, ball.y);
  runtime.ticks(1);
  level.resumeLevel();
  EXPECT_FALSE(game.player->check_player_timer->isPaused());
  shoot(60, 0);
  runtime.ticks(2);
  // One ball spent out of five: the stroke made during the pause cost nothing.
  EXPECT_EQ(game.run.ballsLeft, 4);
}

}  // namespace
