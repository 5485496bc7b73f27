#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_run.h"
#include "app/replay_runner.h"
#include "app/window_replay.h"
#include "engine/testing/test_runtime.h"

using namespace zumbo;

namespace {

// `replay` played as the headless player plays it, but offscreen, every frame drawn: its
// levels are dressed, which a run that draws nothing never paints.
std::vector<std::string> playDrawn(const Replay& replay) {
  std::vector<std::string> events;
  GameRun run({.mode = engine::RenderMode::Offscreen,
               .audio = engine::AudioOutput::None,
               .resources = engine::TestRuntime::repositoryAssets(),
               .seed = replay.seed,
               .level = replay.level,
               .replaying = true,
               .drawAlerts = replay.alertsDrawn,
               .eventSink = [&events](const std::string& line) { events.push_back(line); }});
  EXPECT_EQ(run.refusal(replay), "");
  run.session().start();
  ReplayRunner runner(run.engine(), replay);
  while (runner.beforeTick()) {
    run.setTick(runner.tick());
    run.engine().tick();
  }
  return events;
}

}  // namespace

// The decoration painted into a drawn level's backdrop changes nothing of play: a stored run
// tells the very same events, tick for tick, with it as without it.
class DecoratedRun : public ::testing::TestWithParam<int> {};

TEST_P(DecoratedRun, TellsTheSameEventsAsTheUndecoratedRun) {
  auto replay = storedLevelRun(ZUMBO_LEVEL_REPLAYS, GetParam());
  ASSERT_TRUE(replay);
  HeadlessReplay headless = playReplayHeadless(*replay, engine::TestRuntime::repositoryAssets());
  ASSERT_EQ(headless.refused, "");
  std::vector<std::string> drawn = playDrawn(*replay);
  ASSERT_FALSE(drawn.empty());
  EXPECT_NE(drawn.back().find("level_menu"), std::string::npos) << "the run reached its board";
  EXPECT_EQ(drawn, headless.events);
}

// A meadow, the heat with hazards and a warning sign, and a world that falls up.
INSTANTIATE_TEST_SUITE_P(StoredRuns, DecoratedRun, ::testing::Values(3, 26, 53));
