#pragma once

// The mixes of levels 31 to 40, "UP AND DOWN".
#include <array>

#include "app/music_mix.h"

namespace zumbo::loops::mixes {

// Filled as its levels are made.
inline constexpr std::array<MusicMix, 0> kGroup4{};

}  // namespace zumbo::loops::mixes
