/*
 * Checks the ball's face animations, which run as sprites among the ball's children while the
 * still face is hidden, and the smoke behind a fast ball. Timing is the main concern, so the tests
 * advance the level by known spans and look at which sequence is playing or how many animations
 * are left. quietFace() comes first where a blink of the ball's own would disturb the result.
 */
#include <gtest/gtest.h>

#include "ball_level.h"
#include "engine/sprite/sprite.h"

using namespace zumbo;
using zumbo::testing::BallLevel;

namespace {

// Lets the face the level began with play out and keeps idle blinks away.
void quietFace(BallLevel& level) {
  // Counting as moving, with a check already under way, the ball isn't taken for resting, and only
  // a resting ball blinks by itself.
  level.ball().player_is_moving = true;
  level.ball().timed_check_in_progress = true;
  for (int i = 0; i < 60 && level.ball().faceAnimationCount() > 0; ++i) level.rt().ticks(1);
}

std::shared_ptr<engine::Sprite> faceSprite(BallLevel& level) {
  for (const auto& child : level.ball().ball()->children())
    if (auto sprite = std::dynamic_pointer_cast<engine::Sprite>(child)) return sprite;
  return nullptr;
}

}  // namespace

TEST(Face, ARunningAnimationIsNeverInterruptedAndTheFaceComesBack) {
  BallLevel level;
  Player& ball = level.ball();
  quietFace(level);
  ball.playFaceAnimation("blink");
  // The second request is dropped, not queued: one animation is counted, and nothing follows the
  // blink.
  ball.playFaceAnimation("look_collision");
  EXPECT_EQ(level.faceSequence().substr(0, 5), "blink");
  EXPECT_EQ(ball.faceAnimationCount(), 1);
  EXPECT_FALSE(ball.face->isVisible);
  level.run(800);  // the longest blink is 25 frames of 30 ms
  EXPECT_EQ(ball.faceAnimationCount(), 0);
  EXPECT_EQ(level.faceSequence(), "");
  EXPECT_TRUE(ball.face->isVisible);
  for (const char* request : {"2", "3", "4", "look_half_close", "look_half_open", "random"}) {
    ball.playFaceAnimation(request);
    EXPECT_EQ(ball.faceAnimationCount(), 1) << request;
    // 900 ms outlasts the longest animation timed below, 37 frames of 23 ms or 851 ms.
    level.run(900);
    EXPECT_EQ(ball.faceAnimationCount(), 0) << request;
  }
}

// Each frame of a face shows for its own time: over the whole list, a blink would flash by
// within a single tick and a player would never see it.
TEST(Face, EachAnimationPlaysForItsFramesTimeNotOneTick) {
  struct Case {
    const char* request;
    double ms;  // frames x ms per frame
  };
  const Case cases[] = {{"look_right", 12 * 40},
                        {"look_left_right", 37 * 23},
                        {"look_collision", 19 * 30},
                        {"look_half_close", 5 * 40},
                        {"look_half_open", 4 * 40}};
  BallLevel level;
  Player& ball = level.ball();
  quietFace(level);
  for (const Case& c : cases) {
    ball.playFaceAnimation(c.request);
    // Each animation is caught from both sides. "look_right" lasts 480 ms, so it must still play
    // at 384 ms and be over two ticks after 480.
    level.run(c.ms * 0.8);
    EXPECT_EQ(level.faceSequence(), c.request) << "over too soon";
    level.run(c.ms * 0.2 + 2 * engine::Engine::kTickMs);
    EXPECT_EQ(ball.faceAnimationCount(), 0) << c.request << " goes on too long";
  }
  ball.playFaceAnimation("blink");
  level.run(150);  // the shortest blink has ten frames of 30 ms
  EXPECT_EQ(level.faceSequence().substr(0, 5), "blink");
}

TEST(Face, DenseScreensUseTheHdSheetsAtHalfScale) {
  BallLevel level({.contentScale = 2});
  quietFace(level);
  EXPECT_EQ(level.game().suffix(), "-hd");
  level.ball().playFaceAnimation("look_right");
  auto sprite = faceSprite(level);
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->xScale, 0.5);
  // The sheet's frame is 64 wide, and at half scale it covers 32 points on screen.
  EXPECT_EQ(sprite->localBounds().width(), 64);
  EXPECT_NEAR(sprite->contentBounds().width(), 32, 0.01);
}

TEST(Smoke, AFastBallLeavesPuffsThatGoWhenTheyHavePlayed) {
  BallLevel level;
  level.drag(150, -60);
  std::size_t most = 0;
  for (int i = 0; i < 15; ++i) {
    level.rt().ticks(1);
    // Puffs remove themselves, so the peak is kept from tick to tick. A single look could fall
    // between two of them.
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
      // This counts the ticks on which a blink shows, not the blinks, so one blink adds several.
      if (level.faceSequence().rfind("blink", 0) == 0) ++seen;
    }
    return seen;
  };
  EXPECT_GE(blinks(6500), 1);
  level.ball().player_is_moving = true;
  level.ball().timed_check_in_progress = true;
  EXPECT_EQ(blinks(6500), 0);
}
