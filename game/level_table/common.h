#pragma once

// What the rows of the level table share: the content height, backgrounds, weather and the
// physics most levels play with.
#include <span>
#include <string_view>

#include "game/levels.h"

namespace zumbo::levels::rows {

// The content height; rows that start the ball halfway down use half of it.
inline constexpr double kContentHeight = 320;

inline constexpr std::string_view kNoEffects[] = {""};
inline constexpr std::string_view kClouds[] = {"clouds"};
inline constexpr std::string_view kSmoke[] = {"smoke"};
inline constexpr BackgroundLayer kBlueFill[] = {
    {.image = "bg_fill_blue_02.png", .width = 1, .height = 1920, .alpha = 1, .autoresize = 1},
};
inline constexpr BackgroundLayer kWarmFill[] = {
    {.image = "bg_fill_warm.png", .width = 1, .height = 1920, .alpha = 1, .autoresize = 1},
};
inline constexpr BackgroundLayer kDuskFill[] = {
    {.image = "bg_fill_dusk.png", .width = 1, .height = 1920, .alpha = 1, .autoresize = 1},
};
inline constexpr std::span<const ParallaxStrip> kNoStrips{};

// Water along the bottom of a world `width` points wide. The game makes the second strip
// water, which splashes; the level file's water bed under it sinks the ball. The first strip
// is a fainter wave running the other way in front of its foot, low enough to leave the
// water's line where the player sees it.
template <int width>
inline constexpr ParallaxStrip kWaterStrips[] = {
    {.image = "parallax_water.png",
     .width = width,
     .height = 40,
     .y_offest = 10,
     .direction = "left",
     .speed = 0.4,
     .alpha = 0.45},
    {.image = "parallax_water.png",
     .width = width,
     .height = 40,
     .y_offest = 0,
     .direction = "right",
     .speed = 0.6},
};

// The first levels share their physics, their power-ups (none) and their background.
constexpr LevelRecord firstLevel(LevelRecord row) {
  row.gravity = 9.8;
  row.density = 1;
  row.bounce = 0.3;
  row.friction = 0.8;
  row.bg_effects = kNoEffects;
  row.bg_images = kBlueFill;
  return row;
}

// The spring levels drift clouds behind the play.
constexpr LevelRecord springLevel(LevelRecord row) {
  row = firstLevel(row);
  row.bg_effects = kClouds;
  return row;
}

// The levels of the heat play under a warm sky; where it is hot, smoke drifts behind them.
constexpr LevelRecord warmLevel(LevelRecord row) {
  row = firstLevel(row);
  row.bg_images = kWarmFill;
  return row;
}

constexpr LevelRecord hotLevel(LevelRecord row) {
  row = warmLevel(row);
  row.bg_effects = kSmoke;
  return row;
}

// The up-and-down levels: clouds drift past the lifts and the changes of gravity. A row that
// gives a gravity of its own (lower, higher or upward) keeps it.
constexpr LevelRecord upAndDownLevel(LevelRecord row) {
  double gravity = row.gravity;
  row = firstLevel(row);
  if (gravity != 0) row.gravity = gravity;
  row.bg_effects = kClouds;
  return row;
}

// The booby-trap levels play at dusk, against which their purple beasts stand out.
constexpr LevelRecord trapLevel(LevelRecord row) {
  row = firstLevel(row);
  row.bg_images = kDuskFill;
  return row;
}

// Levels about the pull itself: the first levels' physics under another gravity.
constexpr LevelRecord withGravity(LevelRecord row, double gravity) {
  row.gravity = gravity;
  return row;
}

}  // namespace zumbo::levels::rows
