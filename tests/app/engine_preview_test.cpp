#include <gtest/gtest.h>

#include "app/preview/engine_preview.h"
#include "engine/physics/physics_world.h"
#include "engine/testing/test_runtime.h"

namespace {

TEST(EnginePreview, BuildsTheLevelPlaysTheThemeAndTheBallGoesWhereItIsPushed) {
  engine::TestRuntime rt;
  auto& physics = rt.engine().physics();
  auto& audio = rt.engine().audio();
  {
    zumbo::EnginePreview preview(rt.engine());
    EXPECT_GT(physics.bodyCount(), 15u);  // the level's sprites, its boundaries and the ball
    if (audio.isAvailable()) {
      EXPECT_EQ(audio.channelInfo(1).name, "defaultmusic.mp3");
      EXPECT_TRUE(audio.channelInfo(1).forever);
    }
    rt.ticks(30);  // the ball settles on the floor
    auto ball = preview.ball();
    double restingX = ball->x, restingY = ball->y;
    rt.tap(restingX + 200, restingY);
    rt.ticks(15);
    EXPECT_GT(ball->x, restingX + 20);
    EXPECT_NEAR(ball->y, restingY, 10);
  }
  // Leaving the preview takes its world, its pictures and its music with it.
  EXPECT_EQ(physics.bodyCount(), 0u);
  EXPECT_EQ(rt.engine().display().stage()->numChildren(), 0);
  EXPECT_NE(audio.channelInfo(1).state, engine::ChannelState::Playing);
}

}  // namespace
