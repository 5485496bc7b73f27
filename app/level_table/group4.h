/*
 * Holds, as compile-time records, the levels that go through upAndDownLevel. Each row sets just
 * the fields it needs, the helper takes that row, and the record it returns is what the array
 * keeps. app/levels.cpp copies kGroup4 in after groups 1 to 3 and before group 5, so the order of
 * rows, not the name field, decides which level number finds a record.
 */
#pragma once

// Levels 31 to 40: "UP AND DOWN".
#include "app/level_table/common.h"

namespace zumbo::levels::rows {

// Designated initializers must follow the field order of LevelRecord, so gravity stands before
// stop_cnt and parallax comes last. A count left out reaches the helper as 0, as stop_cnt does for
// level31, while level32 passes 2.
inline constexpr LevelRecord kGroup4[] = {
    upAndDownLevel({.name = "level31",
                    .of_leaderboard_id = "1093337",
                    .title = "LEVEL 31",
                    .on_load_title = "Ride the lift",
                    .on_load_title_ext = "up to the roof",
                    .time_to_finish = 40,
                    .lives = 21,
                    .startx = 50,
                    .starty = 250}),
    upAndDownLevel({.name = "level32",
                    .of_leaderboard_id = "1093347",
                    .title = "LEVEL 32",
                    .on_load_title = "Stop the ball in the air",
                    .on_load_title_ext = "and drop it onto the lift",
                    .time_to_finish = 40,
                    .lives = 21,
                    .startx = 50,
                    .starty = 250,
                    .stop_cnt = 2}),
    upAndDownLevel({.name = "level33",
                    .of_leaderboard_id = "1093357",
                    .title = "LEVEL 33",
                    .on_load_title = "Gravity is low here",
                    .on_load_title_ext = "light shots go far",
                    .time_to_finish = 45,
                    .lives = 21,
                    .startx = 50,
                    .starty = 520,
                    .gravity = 3,
                    .stop_cnt = 1}),
    upAndDownLevel({.name = "level34",
                    .of_leaderboard_id = "1093367",
                    .title = "LEVEL 34",
                    .on_load_title = "Hop from raft to raft",
                    .on_load_title_ext = "while they are up",
                    .time_to_finish = 50,
                    .lives = 21,
                    .startx = 50,
                    .starty = 200,
                    .stop_cnt = 1,
                    .parallax = kWaterStrips<960>}),
};

}  // namespace zumbo::levels::rows
