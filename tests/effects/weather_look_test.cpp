#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "effects/effects.h"
#include "engine/display/shapes.h"
#include "engine/render/image_library.h"
#include "engine/testing/temp_dir.h"
#include "engine/testing/test_runtime.h"
#include "game/game.h"

using namespace zumbo;

namespace {

const SDL_Color kSky{51, 115, 217, 255};

// The share of the picture's pixels for which `counts` holds; -1 when it cannot be read.
double shareOf(const std::string& png, const std::function<bool(SDL_Color)>& counts) {
  SDL_Surface* loaded = engine::images().Load(png.c_str());
  if (!loaded) return -1;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return -1;
  int counted = 0;
  for (int y = 0; y < rgba->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch);
    for (int x = 0; x < rgba->w; ++x) {
      SDL_Color c;
      SDL_GetRGBA(row[x], rgba->format, &c.r, &c.g, &c.b, &c.a);
      if (counts(c)) ++counted;
    }
  }
  double share = static_cast<double>(counted) / (rgba->w * rgba->h);
  SDL_FreeSurface(rgba);
  return share;
}

double whiteShare(const std::string& png) {
  return shareOf(png, [](SDL_Color c) { return c.r > 225 && c.g > 225 && c.b > 225; });
}

// The share of pixels that differ from the sky by more than `by` in a channel.
double changedShare(const std::string& png, int by) {
  return shareOf(png, [by](SDL_Color c) {
    return std::abs(c.r - kSky.r) > by || std::abs(c.g - kSky.g) > by ||
           std::abs(c.b - kSky.b) > by;
  });
}

// `effect` over a one-screen level of plain sky after `ms`, as a picture in `dir`; kept in
// ZUMBO_SCREENSHOTS when that names a folder.
std::string weatherPicture(const engine::TempDir& dir, const std::string& effect, double ms) {
  engine::TestRuntime rt({.mode = engine::RenderMode::Offscreen});
  Game game(rt.engine());
  auto sky = rt.engine().display().newRect(nullptr, 0, 0, 480, 320);
  sky->fillColor = {kSky.r / 255.0f, kSky.g / 255.0f, kSky.b / 255.0f, 1};
  game.levelGroup = rt.engine().display().newGroup();
  game.world_W = 480;
  game.world_H = 320;
  Effects effects(game);
  effects.setEffects(effect);
  effects.resume();
  rt.advanceMs(ms);
  std::string png = dir.file(effect + ".png");
  EXPECT_TRUE(rt.screenshot(png));
  if (const char* keep = std::getenv("ZUMBO_SCREENSHOTS"))
    rt.screenshot(std::string(keep) + "/" + effect + ".png");
  effects.destroy();
  return png;
}

}  // namespace

TEST(WeatherLook, SnowShowsFlakesWithoutWashingOutTheLevel) {
  engine::TempDir dir;
  double share = whiteShare(weatherPicture(dir, "snow", 5000));  // flakes across the screen
  EXPECT_GT(share, 0.0005) << "no flake to be seen";
  EXPECT_LT(share, 0.03) << "the snow whites out the level";
}

// Smoke fades in to a tenth of its image's strength, so the puff itself must be dense enough
// to show as a haze drifting down over the level's top.
TEST(WeatherLook, SmokeIsSeenDriftingOverTheLevel) {
  engine::TempDir dir;
  std::string png = weatherPicture(dir, "smoke", 8000);  // puffs faded in and drifted down
  EXPECT_GT(changedShare(png, 20), 0.1) << "the smoke cannot be seen";
  EXPECT_LT(changedShare(png, 10), 0.9) << "the smoke hides the level";
}
