/*
 * Defines the rows of the last level group as compile-time constants. A row starts with its own
 * texts, time, start point and power-up counts, then passes through a preset that fills in
 * physics, background and weather. A preset calls a more general one first and then overwrites
 * what differs, so the value set last wins. The presets used here leave parallax and the power-up
 * counts as the row gave them.
 */
#pragma once

// Levels 51 to 60: "LET'S FINISH IT".
#include "game/level_table/common.h"

namespace zumbo::levels::rows {

// A world that falls up.
constexpr LevelRecord upsideDownLevel(LevelRecord row) {
  // Brings density, bounce, friction, the blue fill and no weather; it also sets gravity to 9.8,
  // so the upward pull has to be set after it.
  row = firstLevel(row);
  row.gravity = -9.8;
  return row;
}

// A world where everything weighs little, over water.
constexpr LevelRecord featherLevel(LevelRecord row) {
  row = warmLevel(row);
  // warmLevel passes on firstLevel's choice of no weather, so the clouds have to be set after it.
  row.bg_effects = kClouds;
  // About 41% of the usual 9.8. A gravity written in the row itself is replaced too, unlike in
  // upAndDownLevel, which keeps it.
  row.gravity = 4;
  return row;
}

inline constexpr std::string_view kSnow[] = {"snow"};

// The ice maze plays at dusk like the traps, with snow falling behind it.
constexpr LevelRecord snowyTrapLevel(LevelRecord row) {
  row = trapLevel(row);
  // trapLevel brings the dusk fill and the usual gravity but resets the weather, so the snow must
  // come after it.
  row.bg_effects = kSnow;
  return row;
}

// Order matters: the level table joins the groups end to end and finds level n at index n - 1, so
// level51 belongs at index 50, and a row added or removed in the middle shifts the later ones. In
// level57, withGravity wraps trapLevel from outside, since trapLevel would set the pull back to
// 9.8; 19.6 is twice that. The number given to kWaterStrips is the world's width in points and has
// to follow the level's size. Fields must stay in LevelRecord's declaration order, as designated
// initialisers require.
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
              .turbo_cnt = 1}),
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
                     .on_load_title_ext = "shove the crate, break the roof's ice",
                     .time_to_finish = 60,
                     .lives = 21,
                     .startx = 60,
                     .starty = 150,
                     .sticky_cnt = 1,
                     .turbo_cnt = 1}),
    featherLevel({.name = "level54",
                  .of_leaderboard_id = "1093567",
                  .title = "LEVEL 54",
                  .on_load_title = "Everything is light here",
                  .on_load_title_ext = "Land on the rocks, not in the water",
                  .time_to_finish = 60,
                  .lives = 21,
                  .startx = 60,
                  .starty = 770,
                  .stop_cnt = 2,
                  .parallax = kWaterStrips<960>}),
    springLevel({.name = "level55",
                 .of_leaderboard_id = "1093577",
                 .title = "LEVEL 55",
                 .on_load_title = "Mind the beasts and the turning gate",
                 .on_load_title_ext = "Go in while the bar lies flat",
                 .time_to_finish = 60,
                 .lives = 21,
                 .startx = 60,
                 .starty = 580,
                 .stop_cnt = 1,
                 .bomb_cnt = 1}),
    warmLevel({.name = "level56",
               .of_leaderboard_id = "1093587",
               .title = "LEVEL 56",
               .on_load_title = "Climb the tower",
               .on_load_title_ext = "springs and a lift take you up",
               .time_to_finish = 75,
               .lives = 21,
               .startx = 24,
               .starty = 1220}),
    withGravity(trapLevel({.name = "level57",
                           .of_leaderboard_id = "1093597",
                           .title = "LEVEL 57",
                           .on_load_title = "A wall too high to jump",
                           .on_load_title_ext = "shove the crate to it, or bomb it",
                           .time_to_finish = 60,
                           .lives = 21,
                           .startx = 140,
                           .starty = 260,
                           .bomb_cnt = 2}),
                19.6),
    hotLevel({.name = "level58",
              .of_leaderboard_id = "1093607",
              .title = "LEVEL 58",
              .on_load_title = "The long run",
              .on_load_title_ext = "lava, beasts, fire and water",
              .time_to_finish = 90,
              .lives = 21,
              .startx = 60,
              .starty = 548,
              .parallax = kWaterStrips<1920>}),
    snowyTrapLevel({.name = "level59",
                    .of_leaderboard_id = "1093617",
                    .title = "LEVEL 59",
                    .on_load_title = "Find the way down the ice maze",
                    .on_load_title_ext = "mind the beasts, break the ice",
                    .time_to_finish = 90,
                    .lives = 21,
                    .startx = 48,
                    .starty = 212,
                    .sticky_cnt = 2,
                    .stop_cnt = 2}),
    hotLevel({.name = "level60",
              .of_leaderboard_id = "1093627",
              .title = "LEVEL 60",
              .on_load_title = "The grand finale",
              .on_load_title_ext = "spring up, then find the way back",
              .time_to_finish = 120,
              .lives = 21,
              .startx = 60,
              .starty = 868,
              .sticky_cnt = 1,
              .stop_cnt = 1,
              .turbo_cnt = 1,
              .bomb_cnt = 1,
              .parallax = kWaterStrips<1440>}),
};

}  // namespace zumbo::levels::rows
