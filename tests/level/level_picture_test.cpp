#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "game/fonts.h"
#include "engine/testing/test_images.h"
#include "level_fixture.h"

using namespace zumbo;
using namespace level_test;

namespace {

class LevelPicture : public LevelTest {
 protected:
  LevelPicture() : LevelTest(engine::RenderMode::Offscreen) {}

  /// Where the pictures go: ZUMBO_LEVEL_PICTURES to look at them, else a temporary folder.
  std::string picture(const std::string& name) const {
    const char* keep = std::getenv("ZUMBO_LEVEL_PICTURES");
    return (keep ? std::string(keep) : pictures.path()) + "/" + name;
  }
  engine::TempDir pictures;
};

// What a player sees: sky behind the world, and beyond the world's corner, where a drag can
// pull the view, the black frame.
TEST_F(LevelPicture, TheSkyLiesBehindTheWorldAndTheFrameBeyondIt) {
  ASSERT_TRUE(level.load_level(kTwoStrips));
  game.levelGroup->y = -320;  // the bottom page, with the floor and the strips
  level.move_backgrounds();
  runtime.ticks(20);
  std::string bottom = picture("level_bottom.png");
  ASSERT_TRUE(runtime.screenshot(bottom));
  SDL_Color sky = engine::pngPixel(bottom, 240, 20);
  EXPECT_GT(sky.b, sky.r + 40) << "blue sky at the top";

  game.levelGroup->x = 40;
  game.levelGroup->y = 40;
  level.move_backgrounds();
  std::string corner = picture("level_corner.png");
  ASSERT_TRUE(runtime.screenshot(corner));
  SDL_Color frame = engine::pngPixel(corner, 20, 100);  // below the toolbar
  EXPECT_EQ(frame.r + frame.g + frame.b, 0) << "the black frame past the corner";
  SDL_Color inside = engine::pngPixel(corner, 240, 60);
  EXPECT_GT(inside.b, 100) << "the world's sky inside the frame";
}

}  // namespace

// The game's own first levels, from its level table and level files, as a player first sees
// them: the world in front of the sky, the ball at its start, the console on top.
TEST(GameLevelPicture, TheGamesLevelsLoadAndShowTheBallOverTheSky) {
  engine::TestRuntime runtime({.mode = engine::RenderMode::Offscreen});
  Game game(runtime.engine());
  registerGameFonts(runtime.engine().display().fonts(), runtime.engine().display().resources());
  Level level(game, {});
  engine::TempDir dir;
  const char* keep = std::getenv("ZUMBO_LEVEL_PICTURES");
  for (int n = 1; n <= levels::count(); ++n) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(level.load_level(n));
    runtime.advanceMs(1000);
    EXPECT_GT(game.ts->loadedSprites().size(), 4u);
    std::string path =
        (keep ? std::string(keep) : dir.path()) + "/level" + std::to_string(n) + ".png";
    ASSERT_TRUE(runtime.screenshot(path));
    const auto& ball = *game.player->ball();
    SDL_Color centre = engine::pngPixel(path, static_cast<int>(game.levelGroup->x + ball.x),
                                        static_cast<int>(game.levelGroup->y + ball.y) - 8);
    // The sky of the level's row, blue or the warm one of the hot levels, shows somewhere
    // along the top of the screen (a cave's roof may hide most of it).
    bool warm = levels::record(n)->bg_images[0].image == "bg_fill_warm.png";
    std::optional<SDL_Color> sky;
    for (int x = 20; x < 480 && !sky; x += 40) {
      SDL_Color pixel = engine::pngPixel(path, x, 60);
      if (warm ? pixel.r > pixel.b : pixel.b > pixel.r) sky = pixel;
    }
    ASSERT_TRUE(sky) << "the sky";
    EXPECT_NE(centre.b, sky->b) << "the ball, not the sky, where the ball is";
    level.unload_level();
  }
}
