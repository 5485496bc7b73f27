/*
 * Holds the trap levels as compile-time records, each passed through trapLevel before it is
 * stored. app/levels.cpp copies the rows, in this order, between those of groups 4 and 6. Adding
 * or removing a row here therefore shifts the level number of each record behind it, those of
 * kGroup6 included.
 */
#pragma once

// Levels 41 to 50: "BOOBY TRAPS".
#include "app/level_table/common.h"

namespace zumbo::levels::rows {

// Levels 41 to 43 derive starty from kContentHeight, so their start moves if that constant
// changes, while level44 stays at 120. The row of level42 gives no bomb_cnt, so trapLevel receives
// 0; the other rows pass 3.
inline constexpr LevelRecord kGroup5[] = {
    trapLevel({.name = "level41",
               .of_leaderboard_id = "1093437",
               .title = "LEVEL 41",
               .on_load_title = "Throw a bomb at the enemy",
               .on_load_title_ext = "or jump over it",
               .time_to_finish = 20,
               .lives = 21,
               .startx = 50,
               .starty = kContentHeight / 2,
               .bomb_cnt = 3}),
    trapLevel({.name = "level42",
               .of_leaderboard_id = "1093447",
               .title = "LEVEL 42",
               .on_load_title = "Push the crate into the pit",
               .on_load_title_ext = "and roll over it",
               .time_to_finish = 40,
               .lives = 21,
               .startx = 50,
               .starty = kContentHeight / 2}),
    trapLevel({.name = "level43",
               .of_leaderboard_id = "1093457",
               .title = "LEVEL 43",
               .on_load_title = "Shoot through the window",
               .on_load_title_ext = "when the enemy rides away",
               .time_to_finish = 30,
               .lives = 21,
               .startx = 50,
               .starty = kContentHeight / 2,
               .bomb_cnt = 3}),
    trapLevel({.name = "level44",
               .of_leaderboard_id = "1093467",
               .title = "LEVEL 44",
               .on_load_title = "Break the ice door",
               .on_load_title_ext = "and keep clear of the enemies",
               .time_to_finish = 45,
               .lives = 21,
               .startx = 50,
               .starty = 120,
               .bomb_cnt = 3}),
};

}  // namespace zumbo::levels::rows
