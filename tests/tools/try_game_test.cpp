// A try's game is made from what earlier tries found: the resources looked up, the fonts open
// and the sizes of their texts; its store is written without syncs. It must play exactly as a
// game built from scratch, or the search would find runs that do not win in the game.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_run.h"
#include "app/replay.h"
#include "engine/testing/temp_dir.h"
#include "solve_store.h"
#include "solve_trial.h"

namespace {

using TrySetup = zumbo_tool::solve::Setup;

// Levels of every group: a dialog over the first, moving platforms, water, ice, lava, springs.
constexpr int kLevels[] = {1, 13, 27, 44, 58};

std::optional<zumbo::Replay> storedRun(int level) {
  char name[32];
  std::snprintf(name, sizeof name, "/level%02d.replay", level);
  std::ifstream in(std::string(ZUMBO_STORED_RUNS) + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return zumbo::parseReplay(text.str()).replay;
}

// The first line where two event logs part, for a message that says where and how.
std::string firstDifference(const std::vector<std::string>& tried,
                            const std::vector<std::string>& fresh) {
  for (std::size_t i = 0; i < std::max(tried.size(), fresh.size()); ++i) {
    std::string a = i < tried.size() ? tried[i] : "(nothing)";
    std::string b = i < fresh.size() ? fresh[i] : "(nothing)";
    if (a != b) return "line " + std::to_string(i) + ":\n  try:   " + a + "\n  fresh: " + b;
  }
  return "";
}

TEST(TryGame, PlaysEachStoredRunTickForTickAsAGameBuiltFresh) {
  engine::TempDir scratch;
  auto memo = std::make_shared<engine::ResourceMemo>();
  auto stores = std::make_shared<zumbo_tool::solve::ScratchStores>(scratch.path());
  // Twice round the levels: the second round finds everything the first looked up.
  for (int round = 0; round < 2; ++round)
    for (int level : kLevels) {
      auto replay = storedRun(level);
      ASSERT_TRUE(replay) << "level " << level << " has no stored run";
      auto fresh = zumbo::playReplayHeadless(*replay, ZUMBO_ASSETS);
      ASSERT_EQ(fresh.refused, "") << "level " << level;
      TrySetup setup{.level = level, .seed = replay->seed, .resources = ZUMBO_ASSETS};
      setup.resourceMemo = memo;
      setup.stores = stores;
      auto tried = zumbo_tool::solve::eventsOfRun(setup, replay->items, replay->endTick);
      EXPECT_EQ(firstDifference(tried, fresh.events), "")
          << "level " << level << ", round " << round + 1;
      EXPECT_GT(tried.size(), 10u) << "level " << level;
    }
}

}  // namespace
