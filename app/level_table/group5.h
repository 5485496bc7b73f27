#pragma once

// Levels 41 to 50: "BOOBY TRAPS".
#include <array>

#include "app/level_table/common.h"

namespace zumbo::levels::rows {

// Filled as its levels are made.
inline constexpr std::array<LevelRecord, 0> kGroup5{};

}  // namespace zumbo::levels::rows
