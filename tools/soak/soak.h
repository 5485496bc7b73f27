#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/soak/memory_use.h"

namespace zumbo {

struct SoakOptions {
  std::string resources;  ///< the game's resource directory
  std::uint64_t seed = 1;
  double minutesPerLevel = 10;  ///< game time spent on each level
  /// Every level once more at the end, so that the memory of a second round can be set
  /// against the first.
  bool secondRound = true;
};

/// One level's share of a soak.
struct SoakLevel {
  int level = 0;
  int round = 1;
  long long ticks = 0;
  int shots = 0;
  int levelsEnded = 0;  ///< wins and losses, of whatever level was played
  int saves = 0;
  MemoryUse memory;  ///< back on the main menu after it
};

struct SoakReport {
  MemoryUse start;  ///< on the main menu, before any level
  std::vector<SoakLevel> levels;
  int launches = 1;  ///< the exit question answered "Yes" ends the game; it is started again
  /// What went wrong: progress that did not load, a level that never ran.
  std::vector<std::string> failures;
};

/// A random player plays every level there is for `minutesPerLevel` of game time, with the
/// menus it reaches on the way, in one headless game on the virtual clock; after each level the
/// game goes back to the main menu, the memory is read, and a fresh store on the same documents
/// reads the saved progress back.
SoakReport runSoak(const SoakOptions& options);

/// The report as lines of text: memory at the start, after each level, and the peak.
std::string describe(const SoakReport& report);

}  // namespace zumbo
