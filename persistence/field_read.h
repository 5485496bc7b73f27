#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "persistence/table.h"

namespace zumbo {

/// The number stored under `key` of a record or nested map; nothing when absent or not a number.
template <class Map>
std::optional<double> numberField(const Map& map, std::string_view key) {
  auto it = map.find(TableKey(std::string(key)));
  if (it == map.end()) return std::nullopt;
  const auto* number = std::get_if<double>(&it->second);
  if (!number || !std::isfinite(*number)) return std::nullopt;
  return *number;
}

/// The whole number stored under `key` when it lies in [low, high]; nothing otherwise.
template <class Map>
std::optional<std::int64_t> wholeField(const Map& map, std::string_view key, std::int64_t low,
                                       std::int64_t high) {
  auto number = numberField(map, key);
  if (!number || std::trunc(*number) != *number) return std::nullopt;
  if (*number < static_cast<double>(low) || *number > static_cast<double>(high))
    return std::nullopt;
  return static_cast<std::int64_t>(*number);
}

}  // namespace zumbo
