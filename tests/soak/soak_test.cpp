#include <gtest/gtest.h>

#include <iostream>

#include "engine/testing/test_runtime.h"
#include "tools/soak/soak.h"

using namespace zumbo;

namespace {

// What the second round of the levels may hold beyond the first: caches of a level's images
// and sounds fill in the first round, so a game that keeps nothing of its levels holds about
// the same after each.
constexpr std::size_t kHeapGrowthAllowed = 1024 * 1024;

}  // namespace

// A minute of game time on every level, twice, menus included: no crash or sanitizer report,
// the saved progress loads after every level, and the heap of the second round is the first's.
TEST(Soak, EveryLevelForAMinuteTwiceKeepsItsMemoryAndItsProgress) {
  SoakReport report = runSoak(
      {.resources = engine::TestRuntime::repositoryAssets(), .seed = 7, .minutesPerLevel = 1});
  std::cout << describe(report);
  EXPECT_TRUE(report.failures.empty());
  ASSERT_FALSE(report.levels.empty());
  std::size_t half = report.levels.size() / 2;
  for (std::size_t i = 0; i < half; ++i) {
    const SoakLevel& first = report.levels[i];
    const SoakLevel& second = report.levels[i + half];
    EXPECT_LE(second.memory.heapBytes, first.memory.heapBytes + kHeapGrowthAllowed)
        << "level " << first.level;
  }
  int shots = 0;
  for (const auto& level : report.levels) shots += level.shots;
  EXPECT_GT(shots, 0) << "the player never shot";
}
