/*
 * Brings a level to moments when a timer, transition or effect is still pending, then destroys
 * either the ball or the whole level. Each moment pairs a function that plays up to it with one
 * that confirms it was reached, so a change in timing fails the test instead of quietly testing
 * something else. Both tests run for every entry in the table.
 */
#include <gtest/gtest.h>

#include "ball_level.h"
#include "console/console.h"
#include "objects/ice_block.h"

using namespace zumbo;
using zumbo::testing::BallLevel;
using zumbo::testing::LevelSetup;

namespace {

// A moment of play at which the level may be torn down: how to get there.
struct Moment {
  const char* name;
  LevelSetup setup;
  // These are plain function pointers, so the lambdas can't capture and must work through the
  // level they are given.
  void (*reach)(BallLevel&);
  /// The moment is really there.
  bool (*reached)(BallLevel&);
};

const Moment kMoments[] = {
    {"BombInFlight",
     {.file = "targets", .bomb_cnt = 1, .startx = 220, .starty = 164},
     [](BallLevel& l) {
       l.game().run.powerUp = PowerUpKind::Bomb;
       l.drag(150, -40);
     },
     [](BallLevel& l) { return l.ball().bomb != nullptr; }},
    {"DrawIn",
     {.file = "stars"},
     [](BallLevel& l) {
       l.drag(150, 0);
       for (int i = 0; i < 120 && !l.ball().teleported; ++i) l.rt().ticks(1);
       // Stops partway through the draw-in, after the ball is taken but before the level's end is
       // reported.
       l.run(300);
     },
     [](BallLevel& l) { return l.ball().teleported && l.levelsEnded() == 0; }},
    {"StopCountdown",
     {.stop_cnt = 1},
     [](BallLevel& l) {
       l.game().run.powerUp = PowerUpKind::Stop;
       l.drag(60, -80);
       l.run(200);
       l.rt().tap(400, 300);
       // About 700 ms after the tap, the two-second hold is still running.
       l.run(700);
     },
     [](BallLevel& l) { return l.ball().anchor() && l.ball().anchor()->stopy; }},
    {"Respawn",
     {.file = "hazards"},
     [](BallLevel& l) {
       l.placeBall(300, 230);
       l.run(500);
     },
     [](BallLevel& l) { return !l.ball().ball()->isVisible && l.game().run.ballsLost > 0; }},
    {"GameOverWait",
     {.file = "hazards", .lives = 1},
     [](BallLevel& l) {
       l.placeBall(300, 230);
       // By now the loss is logged, but the wait before the level's end is reported isn't over.
       l.run(1500);
     },
     [](BallLevel& l) { return !l.events("level_end").empty() && l.levelsEnded() == 0; }},
    {"IceBreaking",
     {.file = "hazards"},
     [](BallLevel& l) {
       auto ice = l.sprite("ice_a");
       loader::TSSprite::of(ice)->setFrame(5);
       hitIceBlock(l.game(), ice, l.ball());
       hitIceBlock(l.game(), l.sprite("ice_a"), l.ball());
     },
     [](BallLevel& l) { return l.sprite("ice_a") != nullptr; }},
};

class Teardown : public ::testing::TestWithParam<Moment> {};

}  // namespace

TEST_P(Teardown, TheBallCanBeDestroyedAtThisMomentAndPlayGoesOnSafely) {
  BallLevel level(GetParam().setup);
  GetParam().reach(level);
  ASSERT_TRUE(GetParam().reached(level));
  level.ball().destroy();
  // The player object outlives destroy() and can still be queried, though its display object is
  // removed.
  EXPECT_TRUE(level.ball().destroying_in_progress);
  EXPECT_TRUE(level.ball().ball()->isRemoved());
  EXPECT_FALSE(level.ball().check_player_timer->isActive());
  // Counted after destroy(), so the 4000 ms run shows whether a leftover timer still ends the
  // level.
  int ended = level.levelsEnded();
  level.run(4000);
  // Only the teleport, which holds the level's exit, may still finish a win it began.
  if (std::string(GetParam().name) != "DrawIn") {
    EXPECT_EQ(level.levelsEnded(), ended);
  }
  level.rt().tap(240, 160);
  level.rt().ticks(2);
}

// Nothing is checked after the reset: the test passes if tearing down with work pending doesn't
// crash.
TEST_P(Teardown, TheWholeLevelCanGoAtThisMoment) {
  auto level = std::make_unique<BallLevel>(GetParam().setup);
  GetParam().reach(*level);
  ASSERT_TRUE(GetParam().reached(*level));
  level.reset();
}

// The moment's name becomes part of the test name, so it must be unique and purely alphanumeric.
INSTANTIATE_TEST_SUITE_P(Moments, Teardown, ::testing::ValuesIn(kMoments),
                         [](const auto& info) { return std::string(info.param.name); });
