#pragma once

// Levels 51 to 60: "LET'S FINISH IT".
#include "app/level_table/common.h"

namespace zumbo::levels::rows {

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
};

}  // namespace zumbo::levels::rows
