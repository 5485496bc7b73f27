/*
 * Draws the console over a white rectangle and samples screenshot pixels to see what covers it.
 * Any drop below full white, 3 * 255 = 765, means something was drawn there.
 */
#include <gtest/gtest.h>

#include "game/game.h"
#include "console/console.h"
#include "engine/testing/temp_dir.h"
#include "engine/testing/test_images.h"
#include "engine/testing/test_runtime.h"

using namespace zumbo;

namespace {

int brightness(const SDL_Color& c) {
  return c.r + c.g + c.b;
}

TEST(ConsoleRender, TheHudDrawsOverTheLevelAndTheOverlayDimsIt) {
  engine::TestRuntime rt({.mode = engine::RenderMode::Offscreen});
  Game game(rt.engine());
  engine::TempDir dir;
  // A white level under the console.
  auto level = rt.engine().display().newRect(nullptr, 0, 0, 480, 320);
  level->fillColor = {1, 1, 1, 1};
  // Only the last power-up has a count, so its button takes the toolbar place sampled at (26, 22).
  game.run = LevelRun({.balls = 21, .seconds = 60, .powerUps = {0, 0, 0, 2}});
  auto made = Console::create(game, [] {});
  Console& console = *made;
  const std::string plain = dir.path() + "/plain.png", dimmed = dir.path() + "/dimmed.png";
  // Taken before the overlay is shown, since both pictures come from the same console. The point
  // (240, 160) is white here and must darken in the second.
  ASSERT_TRUE(rt.screenshot(plain));
  console.bg_overlay->isVisible = true;
  ASSERT_TRUE(rt.screenshot(dimmed));
  constexpr int kWhite = 3 * 255;
  EXPECT_LT(brightness(engine::pngPixel(plain, 455, 25)), kWhite) << "pause button";
  EXPECT_LT(brightness(engine::pngPixel(plain, 26, 22)), kWhite) << "bomb button";
  EXPECT_LT(brightness(engine::pngPixel(plain, 60, 40)), kWhite) << "toolbar";
  EXPECT_EQ(brightness(engine::pngPixel(plain, 240, 160)), kWhite) << "the level";
  EXPECT_LT(brightness(engine::pngPixel(dimmed, 240, 160)), kWhite) << "dimmed level";
}

}  // namespace
