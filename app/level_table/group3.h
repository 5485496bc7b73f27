#pragma once

// Levels 21 to 30: "IT'S GETTING HOT".
#include <array>

#include "app/level_table/common.h"

namespace zumbo::levels::rows {

// Filled as its levels are made.
inline constexpr std::array<LevelRecord, 0> kGroup3{};

}  // namespace zumbo::levels::rows
