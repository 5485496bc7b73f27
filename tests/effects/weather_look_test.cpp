#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/game.h"
#include "effects/effects.h"
#include "engine/display/shapes.h"
#include "engine/testing/temp_dir.h"
#include "engine/testing/test_runtime.h"

using namespace zumbo;

namespace {

// The share of the picture's pixels that are almost white.
double whiteShare(const std::string& png) {
  SDL_Surface* loaded = IMG_Load(png.c_str());
  if (!loaded) return -1;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return -1;
  int white = 0;
  for (int y = 0; y < rgba->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch);
    for (int x = 0; x < rgba->w; ++x) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(row[x], rgba->format, &r, &g, &b, &a);
      if (r > 225 && g > 225 && b > 225) ++white;
    }
  }
  double share = static_cast<double>(white) / (rgba->w * rgba->h);
  SDL_FreeSurface(rgba);
  return share;
}

// The share of the picture's pixels that differ from `sky` by more than `by` in a channel.
double changedShare(const std::string& png, SDL_Color sky, int by) {
  SDL_Surface* loaded = IMG_Load(png.c_str());
  if (!loaded) return -1;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return -1;
  int changed = 0;
  for (int y = 0; y < rgba->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch);
    for (int x = 0; x < rgba->w; ++x) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(row[x], rgba->format, &r, &g, &b, &a);
      if (std::abs(r - sky.r) > by || std::abs(g - sky.g) > by || std::abs(b - sky.b) > by)
        ++changed;
    }
  }
  double share = static_cast<double>(changed) / (rgba->w * rgba->h);
  SDL_FreeSurface(rgba);
  return share;
}

}  // namespace

TEST(WeatherLook, SnowShowsFlakesWithoutWashingOutTheLevel) {
  engine::TestRuntime rt({.mode = engine::RenderMode::Offscreen});
  Game game(rt.engine());
  auto sky = rt.engine().display().newRect(nullptr, 0, 0, 480, 320);
  sky->fillColor = {0.2f, 0.45f, 0.85f, 1};
  game.levelGroup = rt.engine().display().newGroup();
  game.world_W = 480;
  game.world_H = 320;
  Effects effects(game);
  effects.setEffects("snow");
  effects.resume();
  rt.ticks(150);  // flakes have fallen across the whole screen
  engine::TempDir dir;
  ASSERT_TRUE(rt.screenshot(dir.file("snow.png")));
  if (const char* keep = std::getenv("ZUMBO_SCREENSHOTS"))
    rt.screenshot(std::string(keep) + "/snow.png");
  double share = whiteShare(dir.file("snow.png"));
  EXPECT_GT(share, 0.0005) << "no flake to be seen";
  EXPECT_LT(share, 0.03) << "the snow whites out the level";
  effects.destroy();
}

// Smoke fades in to a tenth of its image's strength, so the puff itself must be dense enough
// to show as a haze drifting down over the level's top.
TEST(WeatherLook, SmokeIsSeenDriftingOverTheLevel) {
  engine::TestRuntime rt({.mode = engine::RenderMode::Offscreen});
  Game game(rt.engine());
  auto sky = rt.engine().display().newRect(nullptr, 0, 0, 480, 320);
  sky->fillColor = {0.2f, 0.45f, 0.85f, 1};
  game.levelGroup = rt.engine().display().newGroup();
  game.world_W = 480;
  game.world_H = 320;
  Effects effects(game);
  effects.setEffects("smoke");
  effects.resume();
  rt.advanceMs(8000);  // puffs have faded in and drifted down
  engine::TempDir dir;
  ASSERT_TRUE(rt.screenshot(dir.file("smoke.png")));
  if (const char* keep = std::getenv("ZUMBO_SCREENSHOTS"))
    rt.screenshot(std::string(keep) + "/smoke.png");
  SDL_Color skyColour{51, 115, 217, 255};
  EXPECT_GT(changedShare(dir.file("smoke.png"), skyColour, 20), 0.1) << "the smoke cannot be seen";
  EXPECT_LT(changedShare(dir.file("smoke.png"), skyColour, 10), 0.9) << "the smoke hides the level";
  effects.destroy();
}
