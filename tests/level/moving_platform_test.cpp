// A level written by tools/levels with a path, a joint and a shape, played by the game: the lift
// rides its path up and back and carries the ball, the plank turns on its pin, and the ball
// rolls down the slide.
#include <gtest/gtest.h>

#include "level_fixture.h"
#include "loader/ts_joint.h"

using namespace level_test;

namespace {

constexpr double kLiftStart = 248;  // the lift's centre when the level starts
constexpr double kLiftRise = 120;
constexpr double kLiftTop = kLiftStart - 10;  // its upper face

class MovingPlatform : public LevelTest {
 protected:
  void SetUp() override { ASSERT_TRUE(level.load_level(kMovingPlatform)); }
  double liftY() { return sprite("lift")->y; }
};

TEST_F(MovingPlatform, TheLiftRidesItsPathUpAndBack) {
  auto lift = sprite("lift");
  ASSERT_NE(body(lift), nullptr);
  EXPECT_EQ(body(lift)->kind(), engine::BodyKind::Kinematic);
  EXPECT_EQ(lift->x, 240);
  EXPECT_EQ(liftY(), kLiftStart);
  struct Stop {
    double ms;
    double y;
  };
  // One pass takes 3 s; the cyclic path then travels back.
  for (Stop stop : {Stop{1500, kLiftStart - kLiftRise / 2}, Stop{1500, kLiftStart - kLiftRise},
                    Stop{3000, kLiftStart}}) {
    runtime.advanceMs(stop.ms);
    SCOPED_TRACE(runtime.engine().clock().ms());
    EXPECT_NEAR(liftY(), stop.y, 6);
    EXPECT_EQ(lift->x, 240) << "a path straight up moves the lift only up and down";
  }
}

TEST_F(MovingPlatform, ABallOnTheLiftIsCarriedUp) {
  placeBall(240, kLiftTop - 16);
  runtime.ticks(5);
  double before = game.player->ball()->y;
  runtime.advanceMs(2900);
  double risen = before - game.player->ball()->y;
  EXPECT_GT(risen, kLiftRise - 15);
  EXPECT_NEAR(game.player->ball()->x, 240, 4) << "it rides straight up, on the lift";
}

TEST_F(MovingPlatform, ThePlankTurnsOnItsPinAndStaysOnIt) {
  auto hinge = game.ts->jointWithUniqueName("hinge");
  ASSERT_NE(hinge, nullptr);
  EXPECT_EQ(hinge->type, "pivot");
  auto plank = sprite("plank");
  body(plank)->setLinearVelocity({0, -300});
  body(plank)->setAngularVelocity(90);
  runtime.ticks(20);
  EXPECT_NEAR(plank->x, 400, 1) << "held at its pin";
  EXPECT_NEAR(plank->y, 246, 1);
  EXPECT_NE(plank->rotation, 0) << "but free to turn";
}

TEST_F(MovingPlatform, TheSlideIsDrawnAndTheBallRollsDownIt) {
  auto slide = game.ts->bezierNodeWithUniqueName("slide");
  ASSERT_NE(slide, nullptr);
  EXPECT_EQ(slide->shape->numChildren(), 25) << "one cubic curve, drawn in 25 lines";
  ASSERT_NE(body(slide->shape), nullptr);
  EXPECT_EQ(body(slide->shape)->kind(), engine::BodyKind::Static);
  placeBall(20, 30);
  runtime.advanceMs(1500);
  EXPECT_GT(game.player->ball()->x, 60) << "rolled down the curve";
  EXPECT_LT(game.player->ball()->y, 120 - 12) << "on it, not through it";
}

}  // namespace
