#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace zumbo {

/// A background layer of a level; layers are listed back to front.
struct BackgroundLayer {
  std::string_view image;
  double width = 0;
  double height = 0;
  std::optional<double> alpha;    ///< absent means opaque
  std::optional<int> autoresize;  ///< 1 on the first layer stretches it to the world's size
};

/// A strip scrolling along the bottom of the world; the second strip is water.
struct ParallaxStrip {
  std::string_view image;
  double width = 0;
  double height = 0;
  double y_offest = 0;         ///< bottom edge at the world's bottom edge plus this (so spelled)
  std::string_view direction;  ///< "right" scrolls to the right, anything else to the left
  double speed = 0;            ///< points per frame
  std::optional<double> alpha;
};

/// The rules of one level; its world comes from the level file `name` + ".ptss".
struct LevelRecord {
  std::string_view name;
  std::string_view of_leaderboard_id;  ///< 7 decimal digits
  std::string_view title;
  std::string_view on_load_title;                     ///< first line of the start message
  std::optional<std::string_view> on_load_title_ext;  ///< second line; absent shows ""
  int time_to_finish = 0;                             ///< seconds on the countdown
  int lives = 0;                                      ///< balls at the start
  double startx = 0;                                  ///< world points
  double starty = 0;
  double gravity = 0;  ///< vertical, positive downward
  double density = 0;  ///< the ball's material
  double bounce = 0;
  double friction = 0;
  int sticky_cnt = 0;
  int stop_cnt = 0;
  int turbo_cnt = 0;  ///< uses of the turbo power-up
  int bomb_cnt = 0;
  std::span<const std::string_view>
      bg_effects;  ///< "snow", "smoke", "clouds"; others start nothing
  std::span<const BackgroundLayer> bg_images;
  std::optional<std::span<const ParallaxStrip>> parallax;  ///< absent and empty both mean no strips
};

namespace levels {

/// Every level; level n is at position n - 1.
std::span<const LevelRecord> table();
/// The number of levels N.
int count();
/// The record of level n (from 1), or null outside the table.
const LevelRecord* record(int n);
/// The uses of each power-up a level gives, by console slot: sticky, stop, turbo, bomb.
constexpr std::array<int, 4> powerUpCounts(const LevelRecord& row) {
  return {row.sticky_cnt, row.stop_cnt, row.turbo_cnt, row.bomb_cnt};
}

}  // namespace levels

}  // namespace zumbo
