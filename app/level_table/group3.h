/*
 * Lists the level rows of this group as compile-time data, each passed through warmLevel or
 * hotLevel. Both give the same physics and warm background; the hot rows add smoke. The rows with
 * water along the bottom are warm ones and name their strips themselves.
 */
#pragma once

// Levels 21 to 30: "IT'S GETTING HOT".
#include "app/level_table/common.h"

namespace zumbo::levels::rows {

// The choice of helper sets the weather: level22 goes through hotLevel and ends with gravity 9.8,
// the warm fill and smoke, while level21 has no effects. Neither helper touches parallax, so the
// water strips stay as the row gives them. The number in kWaterStrips is the world's width in
// points, 1440 for level21 and 480 for level23, and has to follow the level file when that width
// changes.
inline constexpr LevelRecord kGroup3[] = {
    warmLevel({.name = "level21",
               .of_leaderboard_id = "1093237",
               .title = "LEVEL 21",
               .on_load_title = "Mind the water",
               .on_load_title_ext = "and hop from island to island",
               .time_to_finish = 40,
               .lives = 21,
               .startx = 60,
               .starty = kContentHeight / 2,
               .parallax = kWaterStrips<1440>}),
    hotLevel({.name = "level22",
              .of_leaderboard_id = "1093247",
              .title = "LEVEL 22",
              .on_load_title = "Don't touch the hot metal",
              .time_to_finish = 45,
              .lives = 21,
              .startx = 50,
              .starty = kContentHeight / 2}),
    warmLevel({.name = "level23",
               .of_leaderboard_id = "1093257",
               .title = "LEVEL 23",
               .on_load_title = "Stick to the wall",
               .on_load_title_ext = "with the sticky ball, then jump up to the ledge",
               .time_to_finish = 40,
               .lives = 21,
               .startx = 60,
               .starty = kContentHeight / 2,
               .sticky_cnt = 2,
               .parallax = kWaterStrips<480>}),
    hotLevel({.name = "level24",
              .of_leaderboard_id = "1093267",
              .title = "LEVEL 24",
              .on_load_title = "Mind your head",
              .on_load_title_ext = "spikes above and below",
              .time_to_finish = 45,
              .lives = 21,
              .startx = 50,
              .starty = 240}),
    warmLevel({.name = "level25",
               .of_leaderboard_id = "1093277",
               .title = "LEVEL 25",
               .on_load_title = "Spring over the water",
               .on_load_title_ext = "drop onto the spring on the wall",
               .time_to_finish = 50,
               .lives = 21,
               .startx = 60,
               .starty = 160,
               .parallax = kWaterStrips<1440>}),
};

}  // namespace zumbo::levels::rows
