#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// A whole number with its digits grouped by three, separated by commas: 1234567 → "1,234,567".
std::string formatNumber(std::int64_t value);

}  // namespace engine
