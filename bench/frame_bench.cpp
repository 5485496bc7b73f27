// What a frame costs to draw with SDL's software renderer, the slowest a player can get: every
// level halfway through its stored three-star run (the ball on its way, stars and ice still
// there, weather falling), drawn at twice the content size (960 x 640, the "-hd" images), as a
// window that size would draw it. The busiest level is the figure that counts.
//
//   build/release/bench/bench_frame [--benchmark_filter=LevelFrame/10]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "app/game_run.h"
#include "game/levels.h"
#include "app/replay.h"
#include "app/replay_runner.h"

namespace {

constexpr double kScale = 2;

std::optional<zumbo::Replay> storedRun(int level) {
  std::string name(zumbo::levels::record(level)->name);
  std::ifstream in(std::string(ZUMBO_SOURCE_DIR) + "/tests/replay/levels/" + name + ".replay");
  std::stringstream text;
  text << in.rdbuf();
  return zumbo::parseReplay(text.str()).replay;
}

void levelFrame(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  auto replay = storedRun(level);
  if (!replay) {
    state.SkipWithError("no stored run of the level");
    return;
  }
  zumbo::GameRun run({.mode = engine::RenderMode::Offscreen,
                      .audio = engine::AudioOutput::None,
                      .resources = ZUMBO_BUILT_ASSETS,
                      .contentScale = kScale,
                      .seed = replay->seed,
                      .level = replay->level,
                      .replaying = true});
  run.session().start();
  zumbo::ReplayRunner runner(run.engine(), *replay);
  while (runner.ticksRun() < replay->endTick / 2 && runner.beforeTick()) run.engine().update();
  for (auto _ : state) run.engine().draw();
}
BENCHMARK(levelFrame)
    ->Name("LevelFrame")
    ->DenseRange(1, zumbo::levels::count())
    ->Unit(benchmark::kMillisecond);

// Prints, after the runs, the busiest level's frame against the goal.
class GoalReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs) {
      bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (!run.error_occurred && (single || median)) m_ms[run.run_name.args] = run.GetAdjustedRealTime();
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    auto busiest = std::max_element(
        m_ms.begin(), m_ms.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    if (busiest != m_ms.end())
      std::printf("busiest frame: level %s, %.2f ms with the software renderer (goal: under 5)\n",
                  busiest->first.c_str(), busiest->second);
  }

 private:
  std::map<std::string, double> m_ms;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  GoalReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
