#pragma once

#include <cstddef>

namespace zumbo {

/// What the process holds at one moment.
struct MemoryUse {
  long residentKb = 0;      ///< resident set (VmRSS)
  long peakResidentKb = 0;  ///< the highest resident set so far (VmHWM)
  /// Bytes the allocator has handed out and not had back: the heap the game lives on, without
  /// what the allocator keeps for itself (freed blocks, a sanitizer's quarantine).
  std::size_t heapBytes = 0;
};

/// Reads /proc/self/status and the allocator's figures.
MemoryUse readMemoryUse();

}  // namespace zumbo
