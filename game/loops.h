#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "game/music_mix.h"
#include "game/music_mixes/group1.h"
#include "game/music_mixes/group2.h"
#include "game/music_mixes/group3.h"
#include "game/music_mixes/group4.h"
#include "game/music_mixes/group5.h"
#include "game/music_mixes/group6.h"

namespace zumbo::loops {

namespace detail {

// The groups one after another: the mix of level n is at position n - 1.
template <const auto&... groups>
constexpr auto join() {
  std::array<MusicMix, (std::size(groups) + ...)> mixes{};
  std::size_t next = 0;
  ((std::copy(std::begin(groups), std::end(groups), mixes.begin() + next),
    next += std::size(groups)),
   ...);
  return mixes;
}

}  // namespace detail

/// The mixes, level 1 first.
inline constexpr auto kMixes = detail::join<mixes::kGroup1, mixes::kGroup2, mixes::kGroup3,
                                            mixes::kGroup4, mixes::kGroup5, mixes::kGroup6>();

/// The mix of level n (from 1), or null when the level has none.
constexpr const MusicMix* mix(int level) {
  if (level < 1 || level > static_cast<int>(kMixes.size())) return nullptr;
  return &kMixes[static_cast<std::size_t>(level - 1)];
}

}  // namespace zumbo::loops
