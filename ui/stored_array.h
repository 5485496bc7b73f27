#pragma once

#include <cstddef>
#include <vector>

namespace zumbo {

/// Position `position` (from 1) of an array the progress store returns, or 0 when the array is
/// too short (a level beyond the table reads as empty, so as locked and without stars).
inline int storedField(const std::vector<int>& array, std::size_t position) {
  return position >= 1 && array.size() >= position ? array[position - 1] : 0;
}

}  // namespace zumbo
