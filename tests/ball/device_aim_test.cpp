#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ball/key_aim.h"
#include "ball_level.h"
#include "console/console.h"

using namespace zumbo;
using zumbo::testing::BallLevel;
using zumbo::testing::LevelSetup;

namespace {

// A level on screen, as the keys find it during play.
std::unique_ptr<BallLevel> playingLevel(LevelSetup setup = {}) {
  auto level = std::make_unique<BallLevel>(setup);
  level->game().current_scene = "game";
  return level;
}

void press(BallLevel& level, const std::string& key, int times = 1) {
  for (int i = 0; i < times; ++i) {
    level.rt().key(key, engine::KeyPhase::Down);
    level.rt().key(key, engine::KeyPhase::Up);
  }
  level.rt().ticks(1);
}

// What the keys would aim after `presses`, worked out from the start aim.
KeyAim aimAfter(const std::vector<std::pair<std::string, int>>& presses) {
  KeyAim aim;
  for (const auto& [key, times] : presses) {
    if (key == "left") aim.turn(-times);
    if (key == "right") aim.turn(times);
    if (key == "up") aim.stretch(times);
    if (key == "down") aim.stretch(-times);
  }
  return aim;
}

struct Shot {
  std::string event;
  double xForce, yForce;
  int shownPower, shownAngle;
};

// The shot's event without its tick: the two levels shoot at different ticks.
Shot shotOf(BallLevel& level) {
  auto shots = level.events("shot");
  EXPECT_EQ(shots.size(), 1u);
  std::string event = shots.empty() ? "" : shots.back();
  event.erase(0, event.find(", "));
  return {event, level.ball().xForce, level.ball().yForce, level.ball().lastShownPower(),
          level.ball().lastShownAngle()};
}

// A finger down on the ball's centre, out to `offset` and up there, all in one tick.
void fingerDrag(BallLevel& level, engine::Point offset) {
  engine::Point at = level.ballOnScreen();
  level.rt().touch(engine::TouchPhase::Began, at.x, at.y);
  level.rt().touch(engine::TouchPhase::Moved, at.x + offset.x, at.y + offset.y);
  level.rt().touch(engine::TouchPhase::Ended, at.x + offset.x, at.y + offset.y);
  level.rt().ticks(1);
}

}  // namespace

TEST(KeyAim, TurnsRoundTheCircleAndKeepsItsLengthInTheDragsRange) {
  KeyAim aim;
  aim.turn(50);
  EXPECT_EQ(aim.angle, 5);
  aim.turn(-10);
  EXPECT_EQ(aim.angle, 355);
  aim.stretch(100);
  EXPECT_EQ(aim.length, KeyAim::kLongest);
  aim.stretch(-200);
  EXPECT_EQ(aim.length, KeyAim::kShortest);
  aim.angle = 90;
  EXPECT_NEAR(aim.offset().x, 0, 1e-12);
  EXPECT_NEAR(aim.offset().y, KeyAim::kShortest, 1e-12);
}

TEST(KeyAim, AHeldKeyWaitsAQuarterSecondThenRepeatsFaster) {
  std::vector<int> steps;
  for (int t : {1, 8, 9, 30, 31, 100}) steps.push_back(heldKeySteps(t));
  EXPECT_EQ(steps, (std::vector<int>{0, 0, 1, 1, 3, 3}));
}

// The keys' shot is the drag through the same points: the same force, read-out and event.
TEST(DeviceAim, TheKeysShootTheDragThatShowsTheSameReadout) {
  const std::vector<std::vector<std::pair<std::string, int>>> cases = {
      {},
      {{"right", 45}, {"up", 43}},   // straight right, the longest drag
      {{"left", 45}, {"down", 35}},  // straight up, the shortest
      {{"right", 135}, {"up", 10}},  // down and to the left
      {{"left", 200}, {"up", 20}, {"down", 3}},
  };
  for (const auto& presses : cases) {
    auto byKeys = playingLevel();
    for (const auto& [key, times] : presses) press(*byKeys, key, times);
    int shownPower = byKeys->ball().lastShownPower();
    int shownAngle = byKeys->ball().lastShownAngle();
    EXPECT_EQ(byKeys->ball().arrow->isVisible, !presses.empty());
    press(*byKeys, "space");
    Shot keys = shotOf(*byKeys);

    auto byFinger = playingLevel();
    fingerDrag(*byFinger, aimAfter(presses).offset());
    Shot finger = shotOf(*byFinger);
    SCOPED_TRACE(keys.event);
    EXPECT_EQ(keys.event, finger.event);
    EXPECT_EQ(keys.xForce, finger.xForce);
    EXPECT_EQ(keys.yForce, finger.yForce);
    if (!presses.empty()) {  // the start aim shows nothing until a key turns it
      EXPECT_EQ(shownPower, finger.shownPower);
      EXPECT_EQ(shownAngle, finger.shownAngle);
    }
    EXPECT_EQ(byKeys->game().run.ballsLeft, 4);
    EXPECT_FALSE(byKeys->ball().arrow->isVisible);
  }
}

TEST(DeviceAim, ThePreviewShowsTheReadoutAndLeavesTheStrengthAlone) {
  auto level = playingLevel();
  press(*level, "up", 5);
  Player& ball = level->ball();
  EXPECT_TRUE(ball.arrow->isVisible);
  EXPECT_TRUE(ball.glow->isVisible);
  EXPECT_FALSE(ball.isAiming());
  KeyAim aim = aimAfter({{"up", 5}});
  EXPECT_TRUE(level->shows(std::to_string(ball.lastShownPower()) + "% / " +
                           std::to_string(ball.lastShownAngle()) + "\u00B0"));
  EXPECT_EQ(ball.lastShownAngle(),
            shot::angleReadout(shot::aimAngle(aim.offset().x, aim.offset().y)));
  EXPECT_EQ(ball.strength.scale, 0);
  EXPECT_EQ(ball.strength.prevVirtualScale, 0);
  EXPECT_EQ(aim.length, KeyAim::kStartLength + 5);
  EXPECT_TRUE(level->events("shot").empty());
}

TEST(DeviceAim, TheControllerAimsWithTheDpadOrTheStickAndShootsWithA) {
  auto byPad = playingLevel();
  // The stick all the way right for ten ticks: three degrees a tick; a lean inside the dead
  // zone does nothing.
  byPad->engine().input().queueAxis("leftx", 1);
  byPad->rt().ticks(10);
  byPad->engine().input().queueAxis("leftx", 0.2);
  byPad->engine().input().queueAxis("lefty", -0.5);  // up, half way: 1.5 points a tick
  byPad->rt().ticks(4);
  byPad->engine().input().queueAxis("lefty", 0);
  press(*byPad, "pad_dpleft", 2);
  press(*byPad, "pad_a");
  Shot pad = shotOf(*byPad);

  auto byFinger = playingLevel();
  fingerDrag(*byFinger, aimAfter({{"right", 30 - 2}, {"up", 6}}).offset());
  EXPECT_EQ(pad.event, shotOf(*byFinger).event);
}

TEST(DeviceAim, AHeldArrowKeepsTurning) {
  auto level = playingLevel();
  level->rt().key("right", engine::KeyPhase::Down);
  level->rt().ticks(20);  // the press, then 12 repeats after the eight ticks of waiting
  level->rt().key("right", engine::KeyPhase::Up);
  level->rt().ticks(5);
  press(*level, "space");
  auto byFinger = playingLevel();
  fingerDrag(*byFinger, aimAfter({{"right", 13}}).offset());
  EXPECT_EQ(shotOf(*level).event, shotOf(*byFinger).event);
}

TEST(DeviceAim, KeysPickPowerUpsAndTheShootKeyStopsTheFlyingBall) {
  auto level = playingLevel({.stop_cnt = 1});
  press(*level, "2");
  EXPECT_EQ(level->game().run.powerUp, PowerUpKind::Stop);
  press(*level, "up", 40);
  press(*level, "space");
  level->run(300);
  ASSERT_TRUE(level->ball().moveStopBall);
  press(*level, "return");
  EXPECT_FALSE(level->ball().moveStopBall);
  auto used = level->events("powerup");
  ASSERT_EQ(used.size(), 1u);
  EXPECT_NE(used[0].find("\"stop\""), std::string::npos);
}

// The stop hint names the way the player shot: a tap, Space (or Return) or A taps the ball.
TEST(DeviceAim, TheStopHintNamesTheDeviceThatShot) {
  struct Case {
    std::string pick, stronger, shoot;  // none: a finger's drag
    std::string hint;
  };
  const Case cases[] = {
      {"2", "up", "space", "Press Space to stop it for 2 seconds"},
      {"pad_y", "pad_dpup", "pad_a", "Press A to stop it for 2 seconds"},
      {"", "", "", "Tap on ball to stop it for 2 seconds"},
  };
  for (const Case& c : cases) {
    auto level = playingLevel({.stop_cnt = 1});
    if (c.pick.empty()) {
      level->game().run.powerUp = PowerUpKind::Stop;
      level->drag(60, -80);
    } else {
      press(*level, c.pick);
      press(*level, c.stronger, 40);
      press(*level, c.shoot);
    }
    level->rt().ticks(1);
    ASSERT_TRUE(level->ball().moveStopBall) << c.hint;
    EXPECT_TRUE(level->shows(c.hint)) << c.hint;
  }
}

TEST(DeviceAim, KeysDoNothingOutsidePlayOrWhilePaused) {
  for (const char* scene : {"pause_menu", "Intro_dialog", "main_menu"}) {
    auto level = playingLevel();
    level->game().current_scene = scene;
    press(*level, "up", 3);
    press(*level, "space");
    EXPECT_FALSE(level->ball().arrow->isVisible) << scene;
    EXPECT_TRUE(level->events("shot").empty()) << scene;
  }
  auto level = playingLevel();
  level->game().game_paused = true;
  press(*level, "space");
  EXPECT_TRUE(level->events("shot").empty());
}
