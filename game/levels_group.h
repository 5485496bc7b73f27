#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace zumbo::levels_group {

/// Levels on one page of the level selector; page p holds levels 10p + 1 to 10p + 10.
inline constexpr int kLevelsPerGroup = 10;

/// The group names; group g (from 1) titles page g - 1.
inline constexpr std::array<std::string_view, 6> kNames = {
    "EASY DOES IT", "SPRING LOVE", "IT'S GETTING HOT",
    "UP AND DOWN",  "BOOBY TRAPS", "LET'S FINISH IT",
};

/// The name of group g (from 1), or nothing outside the table.
constexpr std::optional<std::string_view> name(int g) {
  if (g < 1 || g > static_cast<int>(kNames.size())) return std::nullopt;
  return kNames[static_cast<std::size_t>(g - 1)];
}

}  // namespace zumbo::levels_group
