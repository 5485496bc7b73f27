/*
 * Lists the level rows of this group as compile-time data, each passed through springLevel, which
 * fills in the shared physics and the background. A row itself gives only what sets its level
 * apart: texts, time, lives, start position and power-ups.
 */
#pragma once

// Levels 11 to 20: "SPRING LOVE".
#include "app/level_table/common.h"

namespace zumbo::levels::rows {

// springLevel overwrites gravity, density, bounce, friction, bg_effects and bg_images, so a value
// written for one of these in a row is lost. Other fields come through as given, such as
// bounce_cnt = 2 in level14, which is not the bounce that the helper sets to 0.3. Designators must
// keep the order in which LevelRecord declares its fields. level11 starts at 320 / 2 = 160.
inline constexpr LevelRecord kGroup2[] = {
    springLevel({.name = "level11",
                 .of_leaderboard_id = "1093137",
                 .title = "LEVEL 11",
                 .on_load_title = "Jump on the spring",
                 .time_to_finish = 30,
                 .lives = 21,
                 .startx = 50,
                 .starty = kContentHeight / 2}),
    springLevel({.name = "level12",
                 .of_leaderboard_id = "1093147",
                 .title = "LEVEL 12",
                 .on_load_title = "Jump onto the spring",
                 .on_load_title_ext = "and fly over the spikes",
                 .time_to_finish = 30,
                 .lives = 21,
                 .startx = 60,
                 .starty = 580}),
    springLevel({.name = "level13",
                 .of_leaderboard_id = "1093157",
                 .title = "LEVEL 13",
                 .on_load_title = "Jump from spring to spring",
                 .time_to_finish = 60,
                 .lives = 21,
                 .startx = 80,
                 .starty = 980}),
    springLevel({.name = "level14",
                 .of_leaderboard_id = "1093167",
                 .title = "LEVEL 14",
                 .on_load_title = "Too high? Try the TURBO power-up",
                 .on_load_title_ext = "or find the spring's big throw",
                 .time_to_finish = 45,
                 .lives = 21,
                 .startx = 60,
                 .starty = 900,
                 .bounce_cnt = 2}),
    springLevel({.name = "level15",
                 .of_leaderboard_id = "1093177",
                 .title = "LEVEL 15",
                 .on_load_title = "Hop onto the spring in the shaft",
                 .on_load_title_ext = "and let the springs do the rest",
                 .time_to_finish = 40,
                 .lives = 21,
                 .startx = 60,
                 .starty = 900}),
};

}  // namespace zumbo::levels::rows
