#pragma once

// The mixes of levels 21 to 30, "IT'S GETTING HOT".
#include <array>

#include "app/music_mix.h"

namespace zumbo::loops::mixes {

// Filled as its levels are made.
inline constexpr std::array<MusicMix, 0> kGroup3{};

}  // namespace zumbo::loops::mixes
