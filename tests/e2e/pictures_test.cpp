// Every screen as the player reaches it, drawn at both densities. The pictures go to
// ZUMBO_SCREENSHOTS when it names a folder, to look at; otherwise they are thrown away.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/levels.h"
#include "played_game.h"

using namespace zumbo;

namespace {

constexpr const char* kClose = "menu_ico-top_close_1-1.png";

class Pictures : public ::testing::TestWithParam<double>, public PlayedGame {
 protected:
  Pictures() : PlayedGame({.mode = engine::RenderMode::Offscreen, .contentScale = GetParam()}) {}

  /// The screen shown, once it has arrived, with every button of its scene on the screen.
  void take(const std::string& name) {
    advanceMs(2000);  // the slide, the ad-free button's drop, a board's stars
    SceneShown scene = shown();
    for (const auto& b : scene.buttons) {
      EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.w <= m_game.W && b.y + b.h <= m_game.H)
          << name << ": " << b.name << " off the screen";
    }
    std::string file = picture(name);
    EXPECT_GT(std::filesystem::file_size(file), 10000u) << file;
  }
};

TEST_P(Pictures, EveryScreenOnTheWay) {
  launchToTheMainMenu();
  take("main_menu");
  ASSERT_TRUE(press("CREDITS"));
  take("credits");
  ASSERT_TRUE(press(kClose));
  ASSERT_TRUE(press("OPTIONS"));
  take("options");
  ASSERT_TRUE(press(kClose));
  ASSERT_TRUE(press("PLAY"));
  take("level_selector");
  ASSERT_TRUE(press("1"));
  take("story");
  ASSERT_TRUE(press(kClose));
  advanceMs(500);
  picture("level_1");
  pressPause();
  take("pause_menu");
  ASSERT_TRUE(press("RESUME PLAYING"));
  shoot(150, 0);
  ASSERT_TRUE(runUntilScene("level_menu", 5000));
  take("result_won");

  ASSERT_TRUE(press("menu_next-level_1-1.png"));
  for (int i = 0; i < levels::record(2)->lives; ++i) {
    shoot(0, -40);
    advanceMs(1500);
  }
  ASSERT_TRUE(runUntilScene("level_menu", 15000));
  take("result_lost");
}

INSTANTIATE_TEST_SUITE_P(BothDensities, Pictures, ::testing::Values(1.0, 2.0),
                         [](const auto& info) { return info.param > 1 ? "hd" : "sd"; });

}  // namespace
