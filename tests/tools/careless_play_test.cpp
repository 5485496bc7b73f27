#include <gtest/gtest.h>

#include <string>

#include "app/game_run.h"
#include "game/levels.h"
#include "engine/testing/test_runtime.h"
#include "solve_trial.h"

namespace {

using zumbo_tool::solve::Drag;
using zumbo_tool::solve::Node;

// Every level of the table, played by a player who does nothing or shoots without looking,
// must not be won: a level that wins itself or forgives any shot needs a harder design.
class CarelessPlay : public ::testing::TestWithParam<int> {
 protected:
  zumbo_tool::solve::Setup setup() const {
    return {.level = GetParam(), .resources = engine::TestRuntime::repositoryAssets()};
  }
};

TEST_P(CarelessPlay, WithoutATouchTheLevelIsNotWon) {
  // Only the story dialog of level 1 is closed; then the level's time and a little more pass.
  zumbo_tool::solve::Setup level = setup();
  zumbo::GameRun probe({.audio = engine::AudioOutput::None,
                        .resources = level.resources,
                        .level = GetParam(),
                        .replaying = true});
  level.levelSha256 = probe.levelHash().value_or("");
  Node start = zumbo_tool::solve::play(level, {}, std::nullopt);
  zumbo::Replay idle = zumbo_tool::solve::replayOf(level, start);
  idle.endTick = (zumbo::levels::record(GetParam())->time_to_finish + 5) * 30LL;
  auto played = zumbo::playReplayHeadless(idle, level.resources);
  ASSERT_EQ(played.refused, "");
  EXPECT_EQ(played.ticks, idle.endTick) << "level " << GetParam() << " ended by itself";
  for (const auto& line : played.events)
    EXPECT_EQ(line.find(R"("won": true)"), std::string::npos)
        << "level " << GetParam() << " was won without a touch";
}

TEST_P(CarelessPlay, ShotsWithoutAimDoNotWinIt) {
  // A nudge, then the full strength straight up, back left and into the ground, each once the
  // ball has come to rest.
  const Drag shots[] = {{0, 20.5}, {-90, 93.5}, {180, 93.5}, {90, 93.5}};
  Node node = zumbo_tool::solve::play(setup(), {}, std::nullopt);
  for (const Drag& shot : shots) {
    if (node.dead || node.won) break;
    node = zumbo_tool::solve::play(setup(), node, shot);
  }
  EXPECT_FALSE(node.won) << "level " << GetParam() << " was won by careless shot "
                         << node.shots.size();
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, CarelessPlay, ::testing::Range(1, zumbo::levels::count() + 1),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
