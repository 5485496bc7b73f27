#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <span>

#include "engine/testing/test_runtime.h"
#include "tools/soak/soak.h"

using namespace zumbo;

namespace {

// A level's images and sounds and the menus' come into their caches in the first round, and a
// screen may still hold a picture when the heap is read; what a leak leaves shows instead in the
// smallest heap of a round, which grows from one round to the next.
constexpr std::size_t kHeapGrowthAllowed = 256 * 1024;

std::size_t smallestHeap(std::span<const SoakLevel> levels) {
  std::size_t smallest = SIZE_MAX;
  for (const auto& level : levels) smallest = std::min(smallest, level.memory.heapBytes);
  return smallest;
}

}  // namespace

// A minute of game time on every level, twice, menus included: no crash or sanitizer report,
// the saved progress loads after every level, and the heap of the second round is the first's.
TEST(Soak, EveryLevelForAMinuteTwiceKeepsItsMemoryAndItsProgress) {
  SoakReport report = runSoak(
      {.resources = engine::TestRuntime::repositoryAssets(), .seed = 7, .minutesPerLevel = 1});
  std::cout << describe(report);
  EXPECT_TRUE(report.failures.empty());
  ASSERT_GE(report.levels.size(), 2u);
  std::span<const SoakLevel> levels(report.levels);
  std::size_t half = levels.size() / 2;
  EXPECT_LE(smallestHeap(levels.subspan(half)),
            smallestHeap(levels.first(half)) + kHeapGrowthAllowed);
  int shots = 0;
  for (const auto& level : report.levels) shots += level.shots;
  EXPECT_GT(shots, 0) << "the player never shot";
}
