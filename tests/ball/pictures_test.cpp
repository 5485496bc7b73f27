/*
 * Plays short scenes on a rendered level and writes a PNG at chosen moments, checking only that
 * each screenshot succeeds. Each block builds its own level, drives it by drags and ticks, and
 * waits on game state before the picture is taken. The suite runs at content scales 1 and 2.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ball_level.h"

using namespace zumbo;
using zumbo::testing::BallLevel;

// Pictures of play to look at: ZUMBO_BALL_PICTURES names the folder they are written to.
class Pictures : public ::testing::TestWithParam<double> {
 protected:
  // Skipping here keeps the test body from running, so m_folder is set whenever a picture is
  // written.
  void SetUp() override {
    const char* folder = std::getenv("ZUMBO_BALL_PICTURES");
    if (!folder) GTEST_SKIP() << "set ZUMBO_BALL_PICTURES to a folder to write the pictures";
    m_folder = folder;
  }
  std::string file(const std::string& name) const {
    // At scale 2 "star" becomes "star-hd.png", so the second density doesn't overwrite the first.
    return m_folder + "/" + name + (GetParam() > 1 ? "-hd" : "") + ".png";
  }
  zumbo::testing::LevelSetup setup(const std::string& level) const {
    return {.file = level,
            .bomb_cnt = 1,
            .mode = engine::RenderMode::Offscreen,
            .contentScale = GetParam()};
  }
  std::string m_folder;
};

TEST_P(Pictures, OfPlay) {
  {
    BallLevel level(setup("stars"));
    level.aim(110, -50);
    EXPECT_TRUE(level.rt().screenshot(file("aiming")));
    level.release(110, -50);
    // The wait is capped at 60 ticks, so a missed star gives a wrong picture rather than a hang.
    for (int i = 0; i < 60 && level.events("star").empty(); ++i) level.rt().ticks(1);
    level.run(250);
    EXPECT_TRUE(level.rt().screenshot(file("star")));
    level.run(400);
    EXPECT_TRUE(level.rt().screenshot(file("star_points")));
  }
  {
    BallLevel level(setup("stars"));
    level.drag(150, 0);
    for (int i = 0; i < 60 && level.events("teleport_open").empty(); ++i) level.rt().ticks(1);
    level.run(250);
    EXPECT_TRUE(level.rt().screenshot(file("teleport_open")));
    for (int i = 0; i < 60 && !level.ball().teleported; ++i) level.rt().ticks(1);
    level.run(600);
    EXPECT_TRUE(level.rt().screenshot(file("teleport_draw_in")));
  }
  {
    zumbo::testing::LevelSetup s = setup("targets");
    s.startx = 220;
    s.starty = 164;
    BallLevel level(s);
    level.game().run.powerUp = PowerUpKind::Bomb;
    level.drag(150, 0);
    // The ball drops its bomb pointer when the bomb goes off, which marks the start of the blast.
    for (int i = 0; i < 30 && level.ball().bomb; ++i) level.rt().ticks(1);
    level.run(250);
    EXPECT_TRUE(level.rt().screenshot(file("bomb_blast")));
  }
}

INSTANTIATE_TEST_SUITE_P(Densities, Pictures, ::testing::Values(1.0, 2.0));
