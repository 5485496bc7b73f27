/*
 * Holds the table rows of levels 51 to 53, worked out at compile time. Each row names what is its
 * own and passes through a helper that returns it with shared values filled in. upsideDownLevel is
 * such a helper, built on top of firstLevel.
 */
#pragma once

// Levels 51 to 60: "LET'S FINISH IT".
#include "app/level_table/common.h"

namespace zumbo::levels::rows {

// A world that falls up.
constexpr LevelRecord upsideDownLevel(LevelRecord row) {
  // firstLevel runs before the override, so -9.8 stands whatever gravity it or the row brings; a
  // row cannot choose its own through this helper.
  row = firstLevel(row);
  row.gravity = -9.8;
  return row;
}

// The rows stand in level order, level 53 at index 2, and the array takes its size from them.
inline constexpr LevelRecord kGroup6[] = {
    hotLevel({.name = "level51",
              .of_leaderboard_id = "1093537",
              .title = "LEVEL 51",
              .on_load_title = "Spring over the lava",
              .on_load_title_ext = "and ride the lift to the far shelf",
              .time_to_finish = 60,
              .lives = 21,
              .startx = 60,
              .starty = 420,
              .stop_cnt = 1,
              .bounce_cnt = 1}),
    hotLevel({.name = "level52",
              .of_leaderboard_id = "1093547",
              .title = "LEVEL 52",
              .on_load_title = "Hop over the beasts",
              .on_load_title_ext = "and break through the ice",
              .time_to_finish = 60,
              .lives = 21,
              .startx = 50,
              .starty = 220,
              .bomb_cnt = 2}),
    upsideDownLevel({.name = "level53",
                     .of_leaderboard_id = "1093557",
                     .title = "LEVEL 53",
                     .on_load_title = "The world falls up!",
                     .on_load_title_ext = "Shove the crate and break the ice in the roof",
                     .time_to_finish = 60,
                     .lives = 21,
                     .startx = 60,
                     .starty = 150,
                     .sticky_cnt = 1,
                     .bounce_cnt = 1}),
};

}  // namespace zumbo::levels::rows
