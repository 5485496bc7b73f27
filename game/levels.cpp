#include "game/levels.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "game/level_table/group1.h"
#include "game/level_table/group2.h"
#include "game/level_table/group3.h"
#include "game/level_table/group4.h"
#include "game/level_table/group5.h"
#include "game/level_table/group6.h"
#include "game/levels_group.h"

namespace zumbo::levels {

namespace {

// The groups one after another: level n is at position n - 1.
template <const auto&... groups>
constexpr auto join() {
  std::array<LevelRecord, (std::size(groups) + ...)> table{};
  std::size_t next = 0;
  ((std::copy(std::begin(groups), std::end(groups), table.begin() + next),
    next += std::size(groups)),
   ...);
  return table;
}

constexpr auto kLevels = join<rows::kGroup1, rows::kGroup2, rows::kGroup3, rows::kGroup4,
                              rows::kGroup5, rows::kGroup6>();

// Every page of ten levels needs a group name.
static_assert(std::size(kLevels) <= levels_group::kLevelsPerGroup * levels_group::kNames.size());

}  // namespace

std::span<const LevelRecord> table() {
  return kLevels;
}

int count() {
  return static_cast<int>(std::size(kLevels));
}

const LevelRecord* record(int n) {
  if (n < 1 || n > count()) return nullptr;
  return &kLevels[n - 1];
}

}  // namespace zumbo::levels
