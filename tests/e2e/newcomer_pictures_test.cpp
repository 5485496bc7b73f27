// What a new player sees of the levels that teach most: each one's stored run played through
// the whole game, pictured as the ball waits for its first shot (the start titles, the goals card,
// the clock, the marks towards what lies out of view, the level's decoration and weather) and in
// play (the ball in flight). At two pixels a point, with the dense art.
//
//   ZUMBO_SCREENSHOTS=DIR build/debug/tests/e2e/e2e_tests --gtest_filter='*NewcomerPictures*'
//
// keeps them in DIR as levelNN_start.png and levelNN_play.png; otherwise they are thrown away.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/game_run.h"
#include "app/replay_runner.h"
#include "app/window_replay.h"
#include "engine/testing/temp_dir.h"
#include "engine/testing/test_runtime.h"

using namespace zumbo;

namespace {

namespace fs = std::filesystem;

constexpr int kLevels[] = {1, 11, 14, 23, 26, 36, 53, 56, 59, 60};
constexpr long long kInFlightTicks = 25, kWaitTicks = 30;

// The tick of the run's first shot: its first press that a drag follows (a tap before it
// closes the story).
long long firstShot(const Replay& replay) {
  const auto& items = replay.items;
  for (std::size_t i = 0; i + 1 < items.size(); ++i)
    if (items[i].action == ReplayAction::Down && items[i + 1].action == ReplayAction::Move)
      return items[i].tick;
  return 0;
}

class NewcomerPictures : public ::testing::TestWithParam<int> {
 protected:
  std::string folder() const {
    const char* keep = std::getenv("ZUMBO_SCREENSHOTS");
    return keep ? keep : m_dir.path();
  }
  std::string picture(const char* moment) const {
    char name[48];
    std::snprintf(name, sizeof name, "/level%02d_%s.png", GetParam(), moment);
    return folder() + name;
  }

  engine::TempDir m_dir;
};

}  // namespace

// The picture of `replay` played through the whole game to `tick`.
void pictureAt(const Replay& replay, long long tick, const std::string& path) {
  GameRun run({.mode = engine::RenderMode::Offscreen,
               .audio = engine::AudioOutput::None,
               .resources = engine::TestRuntime::repositoryAssets(),
               .contentScale = 2,
               .seed = replay.seed,
               .level = replay.level,
               .replaying = true,
               .drawAlerts = replay.alertsDrawn});
  ASSERT_EQ(run.refusal(replay), "");
  run.session().start();
  ReplayRunner runner(run.engine(), replay);
  while (runner.ticksRun() < tick && runner.beforeTick()) {
    run.setTick(runner.tick());
    run.engine().update();
  }
  ASSERT_TRUE(run.engine().screenshot(path)) << path;
  EXPECT_GT(fs::file_size(path), 30000u) << path;
}

TEST_P(NewcomerPictures, TheStartAndThePlayOfATeachingLevel) {
  fs::path replays =
      fs::path(engine::TestRuntime::repositoryAssets()) / ".." / "tests" / "replay" / "levels";
  auto replay = storedLevelRun(replays.string(), GetParam());
  ASSERT_TRUE(replay);
  long long shot = firstShot(*replay);
  ASSERT_GT(shot, 0);
  // The start as a player who takes a moment sees it: everything up to the first shot, and
  // a second more with the ball waiting for it.
  Replay waiting = *replay;
  std::erase_if(waiting.items, [shot](const ReplayItem& item) { return item.tick >= shot; });
  waiting.endTick = shot + kWaitTicks + 1;
  pictureAt(waiting, shot + kWaitTicks, picture("start"));
  pictureAt(*replay, shot + kInFlightTicks, picture("play"));
}

INSTANTIATE_TEST_SUITE_P(TeachingLevels, NewcomerPictures, ::testing::ValuesIn(kLevels),
                         [](const auto& info) { return "level" + std::to_string(info.param); });
