#include <gtest/gtest.h>

#include "ball_level.h"
#include "engine/sprite/sprite.h"

using namespace zumbo;
using zumbo::testing::BallLevel;

namespace {

std::shared_ptr<engine::Sprite> faceSprite(BallLevel& level) {
  for (const auto& child : level.ball().ball()->children())
    if (auto sprite = std::dynamic_pointer_cast<engine::Sprite>(child)) return sprite;
  return nullptr;
}

}  // namespace

TEST(Face, ARunningAnimationIsNeverInterruptedAndTheFaceComesBack) {
  BallLevel level;
  Player& ball = level.ball();
  ball.playFaceAnimation("blink");
  ball.playFaceAnimation("look_collision");
  EXPECT_EQ(level.faceSequence().substr(0, 5), "blink");
  EXPECT_EQ(ball.faceAnimationCount(), 1);
  EXPECT_FALSE(ball.face->isVisible);
  level.rt().ticks(2);
  EXPECT_EQ(ball.faceAnimationCount(), 0);
  EXPECT_EQ(level.faceSequence(), "");
  EXPECT_TRUE(ball.face->isVisible);
  for (const char* request : {"2", "3", "4", "look_half_close", "look_half_open", "random"}) {
    ball.playFaceAnimation(request);
    EXPECT_EQ(ball.faceAnimationCount(), 1) << request;
    level.rt().ticks(3);
    EXPECT_EQ(ball.faceAnimationCount(), 0) << request;
  }
}

TEST(Face, DenseScreensUseTheHdSheetsAtHalfScale) {
  BallLevel level({.contentScale = 2});
  EXPECT_EQ(level.game().suffix(), "-hd");
  level.ball().playFaceAnimation("look_right");
  auto sprite = faceSprite(level);
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->xScale, 0.5);
  EXPECT_EQ(sprite->localBounds().width(), 64);
  EXPECT_NEAR(sprite->contentBounds().width(), 32, 0.01);
}

TEST(Smoke, AFastBallLeavesPuffsThatGoWhenTheyHavePlayed) {
  BallLevel level;
  level.drag(150, -60);
  std::size_t most = 0;
  for (int i = 0; i < 15; ++i) {
    level.rt().ticks(1);
    most = std::max(most, level.smokeTrail()->children().size());
  }
  EXPECT_GE(most, 1u);
  level.run(3000);
  EXPECT_EQ(level.smokeTrail()->numChildren(), 0);
}

TEST(Face, ABallAtRestBlinksNowAndThenAndNeverWhileItMoves) {
  BallLevel level;
  auto blinks = [&](double ms) {
    int seen = 0;
    for (double t = 0; t < ms; t += engine::Engine::kTickMs) {
      level.rt().ticks(1);
      if (level.faceSequence().rfind("blink", 0) == 0) ++seen;
    }
    return seen;
  };
  EXPECT_GE(blinks(6500), 1);
  level.ball().player_is_moving = true;
  level.ball().timed_check_in_progress = true;
  EXPECT_EQ(blinks(6500), 0);
}
