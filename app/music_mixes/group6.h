#pragma once

// The mixes of levels 51 to 60, "LET'S FINISH IT".
#include <array>

#include "app/music_mix.h"

namespace zumbo::loops::mixes {

// Filled as its levels are made.
inline constexpr std::array<MusicMix, 0> kGroup6{};

}  // namespace zumbo::loops::mixes
