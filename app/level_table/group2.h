#pragma once

// Levels 11 to 20: "SPRING LOVE".
#include "app/level_table/common.h"

namespace zumbo::levels::rows {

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
                 .on_load_title = "Roll onto the spring",
                 .on_load_title_ext = "and fly over the spikes",
                 .time_to_finish = 30,
                 .lives = 21,
                 .startx = 60,
                 .starty = 580}),
};

}  // namespace zumbo::levels::rows
