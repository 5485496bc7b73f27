// The solver's unit of work weighed: one try of level 13 (a shot from where the ball rests at the
// level's start, or before the stored run's fourth shot, played until it rests again), on one
// thread and on 1, 2, 4 and 8 threads at once, each thread playing tries of its own.
// "items_per_second" is tries a second; with threads, over all of them together. And what a
// headless replay costs before its ticks: a fresh game made, level 13 built and one tick run.
//
//   build/release/bench/bench_solve [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_run.h"
#include "app/replay.h"
#include "solve_search.h"
#include "solve_trial.h"

namespace {

using zumbo_tool::solve::Drag;
using zumbo_tool::solve::Node;
using zumbo_tool::solve::ScratchStores;
using zumbo_tool::solve::Setup;

constexpr int kLevel = 13;

// The tick at which the fourth shot of level 13's stored run goes in, and the file.
constexpr long long kFourthShotTick = 909;
constexpr const char* kStoredRun = "/level13.replay";

// Where level 13's stored run stands before its fourth shot: a place whose tries replay three
// shots on a game built fresh.
Node afterThreeShots() {
  std::ifstream in(std::string(ZUMBO_STORED_RUNS) + kStoredRun, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  Node place;
  if (auto replay = zumbo::parseReplay(text.str()).replay)
    for (const auto& item : replay->items)
      if (item.tick < kFourthShotTick) place.items.push_back(item);
  place.nextTick = kFourthShotTick;
  return place;
}

// What every try shares: the level's setup, the places tried from (where the ball rests after
// the start, and before the stored run's fourth shot), the fan. The tries' stores go to a
// folder in memory, as the solver's do.
struct Shared {
  std::string scratch = "/dev/shm/zumbo-bench-solve-XXXXXX";
  Setup setup;
  Node places[2];
  std::vector<Drag> fan;

  Shared() {
    if (mkdtemp(scratch.data())) setup.stores = std::make_shared<ScratchStores>(scratch);
    setup.level = kLevel;
    setup.resources = ZUMBO_BUILT_ASSETS;
    places[0] = zumbo_tool::solve::play(setup, {}, std::nullopt);
    places[1] = afterThreeShots();
    fan = zumbo_tool::solve::dragFan(setup.seed);
  }
  ~Shared() {
    std::error_code ec;
    std::filesystem::remove_all(scratch, ec);
  }
};

Shared& shared() {
  static Shared once;
  return once;
}

// Tries go round the fan, so that strong and weak shots, near and far, are all weighed.
std::atomic<std::size_t> nextDrag{0};

// state.range(0): 0 from the start, 1 after three shots.
void BM_TryLevel13(benchmark::State& state) {
  Shared& s = shared();
  const Node& place = s.places[state.range(0)];
  for (auto _ : state) {
    const Drag& drag = s.fan[nextDrag++ % s.fan.size()];
    Node node = zumbo_tool::solve::play(s.setup, place, drag);
    benchmark::DoNotOptimize(node.stars);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TryLevel13)->Unit(benchmark::kMillisecond)->MinTime(3)->Arg(0)->Arg(1);
BENCHMARK(BM_TryLevel13)
    ->Name("BM_TryLevel13/scaling")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3)
    ->Arg(0)
    ->UseRealTime()
    ->Threads(1)
    ->Threads(2)
    ->Threads(4)
    ->Threads(8);

void BM_HeadlessReplayStart(benchmark::State& state) {
  zumbo::Replay replay;
  replay.version = std::string(zumbo::kAppVersion);
  replay.level = kLevel;
  replay.levelSha256 = zumbo::GameRun({.audio = engine::AudioOutput::None,
                                       .resources = ZUMBO_BUILT_ASSETS,
                                       .level = kLevel,
                                       .replaying = true})
                           .levelHash()
                           .value_or("");
  replay.endTick = 1;
  for (auto _ : state) {
    auto played = zumbo::playReplayHeadless(replay, ZUMBO_BUILT_ASSETS);
    if (!played.refused.empty()) state.SkipWithError(played.refused.c_str());
  }
}
BENCHMARK(BM_HeadlessReplayStart)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  shared();  // the start is found before any timing begins
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
