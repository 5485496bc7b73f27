#pragma once

// The mixes of levels 41 to 50, "BOOBY TRAPS".
#include <array>

#include "app/music_mix.h"

namespace zumbo::loops::mixes {

// Filled as its levels are made.
inline constexpr std::array<MusicMix, 0> kGroup5{};

}  // namespace zumbo::loops::mixes
