#pragma once

// Levels 51 to 60: "LET'S FINISH IT".
#include <array>

#include "app/level_table/common.h"

namespace zumbo::levels::rows {

// Filled as its levels are made.
inline constexpr std::array<LevelRecord, 0> kGroup6{};

}  // namespace zumbo::levels::rows
