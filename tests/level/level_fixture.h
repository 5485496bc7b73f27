#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/fonts.h"
#include "game/game.h"
#include "game/levels.h"
#include "ball/player.h"
#include "engine/physics/body.h"
#include "engine/testing/temp_dir.h"
#include "engine/testing/test_runtime.h"
#include "level/level.h"
#include "loader/ts_sprite.h"

namespace level_test {

/// A resource directory with the game's images, sounds and music and the fixture levels of
/// tests/level/fixtures in its levels folder.
inline std::string fixtureResources(const engine::TempDir& dir) {
  namespace fs = std::filesystem;
  const fs::path assets = engine::TestRuntime::repositoryAssets();
  for (const char* folder : {"images", "sounds", "music"})
    fs::create_directory_symlink(assets / folder, fs::path(dir.path()) / folder);
  fs::create_directory_symlink(LEVEL_FIXTURES, fs::path(dir.path()) / "levels");
  return dir.path();
}

// Level records over the fixture levels.
inline constexpr std::string_view kNoEffects[] = {""};
inline constexpr zumbo::BackgroundLayer kLayers[] = {
    {.image = "bg_fill_blue_02.png", .width = 1, .height = 1920, .alpha = 1, .autoresize = 1},
    {.image = "parallax_hills.png", .width = 480, .height = 80, .alpha = 0.5},
};
inline constexpr zumbo::ParallaxStrip kStrips[] = {
    {.image = "parallax_hills.png",
     .width = 480,
     .height = 80,
     .y_offest = -20,
     .direction = "left",
     .speed = 2},
    {.image = "parallax_water.png",
     .width = 480,
     .height = 40,
     .y_offest = 0,
     .direction = "right",
     .speed = 1,
     .alpha = 0.8},
    {.image = "parallax_hills.png",
     .width = 480,
     .height = 80,
     .y_offest = 10,
     .direction = "up",
     .speed = 3},
};

constexpr zumbo::LevelRecord taggedWorld(zumbo::LevelRecord row) {
  row.name = "tagged_world";
  row.title = "LEVEL";
  row.time_to_finish = 30;
  row.lives = 5;
  row.startx = 50;
  row.starty = 160;
  row.gravity = 9.8;
  row.density = 1;
  row.bounce = 0.3;
  row.friction = 0.8;
  row.bg_effects = kNoEffects;
  row.bg_images = kLayers;
  return row;
}

// Level 1 opens the story dialog; the others are the same world with more or fewer strips,
// and the springs turned four ways without gravity.
inline constexpr zumbo::LevelRecord kTable[] = {
    taggedWorld({.on_load_title = "Collect the stars",
                 .on_load_title_ext = "then the teleport",
                 .parallax = std::span<const zumbo::ParallaxStrip>(kStrips, 2)}),
    taggedWorld({.on_load_title = "No strips"}),
    taggedWorld(
        {.on_load_title = "Empty strips", .parallax = std::span<const zumbo::ParallaxStrip>()}),
    taggedWorld({.on_load_title = "One strip",
                 .parallax = std::span<const zumbo::ParallaxStrip>(kStrips, 1)}),
    taggedWorld({.on_load_title = "Two strips",
                 .parallax = std::span<const zumbo::ParallaxStrip>(kStrips, 2)}),
    taggedWorld({.on_load_title = "Three strips", .parallax = kStrips}),
    {.name = "springs_turned",
     .title = "SPRINGS",
     .on_load_title = "Springs",
     .lives = 3,
     .startx = 600,
     .starty = 400,
     .gravity = 0,
     .bg_effects = kNoEffects,
     .bg_images = kLayers},
    taggedWorld({.on_load_title = "Power-ups", .sticky_cnt = 2, .stop_cnt = 1, .bomb_cnt = 1}),
    {.name = "screen_world",
     .title = "SCREEN",
     .on_load_title = "One screen",
     .lives = 3,
     .startx = 100,
     .starty = 200,
     .gravity = 9.8,
     .density = 1,
     .bounce = 0.3,
     .friction = 0.8,
     .bg_effects = kNoEffects,
     .bg_images = kLayers},
    {.name = "moving_platform",
     .title = "MOVING",
     .on_load_title = "A lift and a plank",
     .time_to_finish = 30,
     .lives = 3,
     .startx = 60,
     .starty = 200,
     .gravity = 9.8,
     .density = 1,
     .bounce = 0.3,
     .friction = 0.8,
     .bg_effects = kNoEffects,
     .bg_images = kLayers},
};
inline constexpr int kStoryLevel = 1;
inline constexpr int kNoStrips = 2;
inline constexpr int kEmptyStrips = 3;
inline constexpr int kTwoStrips = 5;
inline constexpr int kThreeStrips = 6;
inline constexpr int kSprings = 7;
inline constexpr int kPowerUps = 8;
inline constexpr int kScreenWorld = 9;
inline constexpr int kMovingPlatform = 10;

/// A game on a headless engine over the fixture resources, with its sounds loaded, and a level
/// of the fixture table whose hooks record what they were asked. Its members are public, so
/// that tables of steps can reach them.
class LevelTest : public ::testing::Test {
 public:
  explicit LevelTest(engine::RenderMode mode = engine::RenderMode::None)
      : runtime({.mode = mode, .resourceDir = fixtureResources(resources)}),
        game(runtime.engine()),
        level(game, hooks(), kTable) {
    zumbo::registerGameFonts(runtime.engine().display().fonts(),
                             runtime.engine().display().resources());
    game.sounds.load();
    for (int channel = 2; channel <= 22; ++channel)
      runtime.engine().audio().setVolume(channel, 0.8);
  }

  zumbo::LevelHooks hooks() {
    return {.on_level_ended = [this] { ++levelsEnded; },
            .show_pause_menu = [this] { ++pauseMenus; },
            .openStoryDialog =
                [this](std::function<void()> onClosed) {
                  ++storyDialogs;
                  closeStory = std::move(onClosed);
                },
            .setLoadingText = [this](int stage) { loadingStages.push_back(stage); }};
  }

  loader::TSSpritePtr sprite(const std::string& name) const {
    return game.ts ? loader::TSSprite::of(game.ts->spriteWithUniqueName(name)) : nullptr;
  }
  static engine::Body* body(const engine::DisplayObjectPtr& object) {
    return object ? object->attachment<engine::Body>() : nullptr;
  }
  int plays(int channel) { return runtime.engine().audio().channelInfo(channel).plays; }

  /// The ball's centre on the screen.
  engine::Point ballOnScreen() const {
    const auto& ball = *game.player->ball();
    return {game.levelGroup->x + ball.x, game.levelGroup->y + ball.y};
  }
  /// Puts the ball at a world point, at rest.
  void placeBall(double x, double y) {
    auto& ball = *game.player->ball();
    ball.x = x;
    ball.y = y;
    if (auto* b = game.player->body()) {
      b->setLinearVelocity({0, 0});
      b->setAngularVelocity(0);
    }
  }
  /// A finger's way from `from` by (dx, dy) in steps of at most 10 points, one tick each; it
  /// lets go there unless `hold`.
  void stroke(engine::Point from, double dx, double dy, int id = 0, bool hold = false) {
    runtime.touch(engine::TouchPhase::Began, from.x, from.y, id);
    runtime.ticks(1);
    int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(dx, dy) / 10)));
    for (int i = 1; i <= steps; ++i) {
      double k = static_cast<double>(i) / steps;
      runtime.touch(engine::TouchPhase::Moved, from.x + dx * k, from.y + dy * k, id);
      runtime.ticks(1);
    }
    if (hold) return;
    runtime.touch(engine::TouchPhase::Ended, from.x + dx, from.y + dy, id);
    runtime.ticks(1);
  }
  /// A shot: a stroke that begins on the ball.
  void shoot(double dx, double dy) { stroke(ballOnScreen(), dx, dy); }

  engine::TempDir resources;
  engine::TestRuntime runtime;
  zumbo::Game game;
  int levelsEnded = 0;
  int pauseMenus = 0;
  int storyDialogs = 0;
  std::function<void()> closeStory;
  std::vector<int> loadingStages;
  zumbo::Level level;
};

}  // namespace level_test
