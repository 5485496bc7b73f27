#pragma once

// Levels 31 to 40: "UP AND DOWN".
#include <array>

#include "app/level_table/common.h"

namespace zumbo::levels::rows {

// Filled as its levels are made.
inline constexpr std::array<LevelRecord, 0> kGroup4{};

}  // namespace zumbo::levels::rows
