// A try's game is made from what earlier tries found: the resources looked up, the fonts open
// and the sizes of their texts; its store is written without syncs. A try from a place after
// shots plays on a copy of a game played to there, in a process of its own. Either must play
// exactly as a game built from scratch, or the search would find runs that do not win in the
// game.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_run.h"
#include "app/replay.h"
#include "engine/testing/temp_dir.h"
#include "forked_tasks.h"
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

// A level's stored run, the event log of a game built fresh playing it, and the setup of a
// try of the level with a store in the scratch folder.
struct FreshRun {
  zumbo::Replay replay;
  std::vector<std::string> events;
  TrySetup setup;
};

class TryGame : public ::testing::Test {
 protected:
  void freshRun(int level, FreshRun& run) {
    auto replay = storedRun(level);
    ASSERT_TRUE(replay) << "level " << level << " has no stored run";
    auto fresh = zumbo::playReplayHeadless(*replay, ZUMBO_ASSETS);
    ASSERT_EQ(fresh.refused, "") << "level " << level;
    run.replay = *replay;
    run.events = fresh.events;
    run.setup = {.level = level, .seed = replay->seed, .resources = ZUMBO_ASSETS};
    run.setup.stores = stores;
  }

  engine::TempDir scratch;
  std::shared_ptr<zumbo_tool::solve::ScratchStores> stores =
      std::make_shared<zumbo_tool::solve::ScratchStores>(scratch.path());
};

TEST_F(TryGame, PlaysEachStoredRunTickForTickAsAGameBuiltFresh) {
  auto memo = std::make_shared<engine::ResourceMemo>();
  // Twice round the levels: the second round finds everything the first looked up.
  for (int round = 0; round < 2; ++round)
    for (int level : kLevels) {
      FreshRun run;
      ASSERT_NO_FATAL_FAILURE(freshRun(level, run));
      run.setup.resourceMemo = memo;
      auto tried = zumbo_tool::solve::eventsOfRun(run.setup, run.replay.items, run.replay.endTick);
      EXPECT_EQ(firstDifference(tried, run.events), "")
          << "level " << level << ", round " << round + 1;
      EXPECT_GT(tried.size(), 10u) << "level " << level;
    }
}

// The event log as one text and back, for a copy of the process to send it.
std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Copies of a game made part way through each stored run, at a third and at two thirds of it,
// two at once, each finishing the run with a store of its own: every copy's log, from the
// start, is the fresh game's line for line.
TEST_F(TryGame, ACopyOfAGamePartWayThroughPlaysOnTickForTickAsAGameBuiltFresh) {
  for (int level : kLevels) {
    FreshRun run;
    ASSERT_NO_FATAL_FAILURE(freshRun(level, run));
    const zumbo::Replay& replay = run.replay;
    const TrySetup& setup = run.setup;
    for (long long part : {1, 2}) {
      long long copiedAt = replay.endTick * part / 3;
      std::unique_ptr<zumbo_tool::solve::TrialGame> game;
      zumbo_tool::ForkedTasks tasks{.prepare =
                                        [&] {
                                          game =
                                              std::make_unique<zumbo_tool::solve::TrialGame>(setup);
                                          game->playTo(replay.items, copiedAt);
                                        },
                                    .task =
                                        [&](std::size_t) {
                                          auto own = game->takeOwnStore(*stores);
                                          if (!own) return zumbo_tool::TaskOutput{};
                                          game->playTo(replay.items, replay.endTick);
                                          std::error_code ec;
                                          std::filesystem::remove_all(*own, ec);
                                          return zumbo_tool::TaskOutput{joined(game->events())};
                                        },
                                    .release = [&] { game.reset(); }};
      auto copies =
          zumbo_tool::runForked(tasks, 2, 2, std::chrono::steady_clock::time_point::max());
      ASSERT_TRUE(copies.prepared) << "level " << level;
      for (const auto& copy : copies.results) {
        ASSERT_TRUE(copy) << "level " << level << ", copied at tick " << copiedAt;
        EXPECT_EQ(firstDifference(split(*copy), run.events), "")
            << "level " << level << ", copied at tick " << copiedAt;
      }
    }
  }
  // Every copy and the games they were made from took their stores with them.
  EXPECT_TRUE(std::filesystem::is_empty(scratch.path()));
}

}  // namespace
