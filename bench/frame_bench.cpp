// What a frame costs as the player's window draws it: every level's stored three-star run played
// in a real window (app/window_replay.h: the same canvas, renderer and present as the game's
// window), a frame drawn in full every third of a second across the whole run, at 960 x 640 and
// 1920 x 1080, on SDL's software renderer and, where the X server has one, on OpenGL. Each
// level reports its median and worst frame: the game thread's processor time on the software
// renderer, the whole process's on OpenGL (whose driver may rasterise on threads of its own).
//
//   build/release/bench/bench_frame [--benchmark_filter=software/960x640/11$]
// Without an X display it opens its windows on SDL's dummy video driver, software only.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "app/window_replay.h"
#include "game/levels.h"

namespace {

constexpr int kTicksBetweenFrames = 10;

struct Config {
  const char* renderer;
  int width, height;
};

struct LevelFrames {
  double median = 0, worst = 0;
};

// The figures of each renderer and size, by level, for the summary.
std::map<std::string, std::map<int, LevelFrames>>& figures() {
  static std::map<std::string, std::map<int, LevelFrames>> all;
  return all;
}

std::string configName(const Config& c) {
  return std::string(c.renderer) + "/" + std::to_string(c.width) + "x" + std::to_string(c.height);
}

void levelFrames(benchmark::State& state, Config config, int level) {
  auto replay = zumbo::storedLevelRun(ZUMBO_SOURCE_DIR "/tests/replay/levels", level);
  if (!replay) {
    state.SkipWithError("no stored run of the level");
    return;
  }
  zumbo::WindowReplay window(*replay, {.renderer = config.renderer,
                                       .width = config.width,
                                       .height = config.height,
                                       .resources = ZUMBO_BUILT_ASSETS});
  if (!window.open() || window.rendererName() != config.renderer) {
    state.SkipWithError("no such renderer here");
    return;
  }
  bool gl = std::string(config.renderer) != "software";
  std::vector<double> ms;
  for (auto _ : state) {
    while (window.runTo(window.ticksRun() + kTicksBetweenFrames - 1))
      if (auto frame = window.frame())
        ms.push_back(gl ? frame->processMs : frame->threadMs);
      else
        break;
  }
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  LevelFrames f{ms[ms.size() / 2], ms.back()};
  figures()[configName(config)][level] = f;
  state.counters["median_ms"] = f.median;
  state.counters["worst_ms"] = f.worst;
  state.counters["frames"] = static_cast<double>(ms.size());
}

void registerAll() {
  const Config configs[] = {{"software", 960, 640},
                            {"software", 1920, 1080},
                            {"opengl", 960, 640},
                            {"opengl", 1920, 1080}};
  for (const Config& config : configs)
    for (int level = 1; level <= zumbo::levels::count(); ++level)
      benchmark::RegisterBenchmark((configName(config) + "/" + std::to_string(level)).c_str(),
                                   levelFrames, config, level)
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
}

// After the runs: for each renderer and size, the median of the levels' medians, the levels
// over the frame budgets and the worst frame.
void printSummary() {
  for (const auto& [config, levels] : figures()) {
    std::vector<double> medians;
    int over5 = 0, over12 = 0, over16 = 0;
    std::pair<int, double> worst{0, 0};
    for (const auto& [level, f] : levels) {
      medians.push_back(f.median);
      over5 += f.median > 5, over12 += f.median > 12, over16 += f.median > 16.7;
      if (f.worst > worst.second) worst = {level, f.worst};
    }
    std::sort(medians.begin(), medians.end());
    std::printf("%-18s %2zu levels: median %.2f ms; over 5 ms: %d, over 12 ms: %d, over 16.7 ms: "
                "%d; worst frame %.1f ms (level %d)\n",
                config.c_str(), levels.size(), medians[medians.size() / 2], over5, over12, over16,
                worst.second, worst.first);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  registerAll();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  printSummary();
  return 0;
}
