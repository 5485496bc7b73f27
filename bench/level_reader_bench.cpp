// Our level-file reader against pugixml on a generated level of about 2 MB, in the same run.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "level_file_generator.h"
#include "loader/load_scene_file.h"
#include "pugixml_level_reader.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSprites = 2000;

// Config and settings are built afresh for each call, so nothing kept in them carries over between
// reads, and building them counts in the timing. The loader takes file name and directory
// separately, so the path is split here.
loader::TSLevelRecords readWithOurReader(const fs::path& file) {
  loader::TessaroSettings config;
  loader::TSSettingsShared settings;
  return loader::loadTessaroSceneFile(
      file.filename().string(), engine::Directory(file.parent_path().string()), &config, settings);
}

// Prints the throughput of each reader and, at the end, how many times faster ours is: from
// each reader's fastest repetition, since on a shared machine noise only ever adds time, and
// from the medians for comparison.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(double megabytes) : m_megabytes(megabytes) {}

  // May be called several times, so results build up in the maps until Finalize. Single
  // repetitions feed the best times, the median aggregate the other map.
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs) {
      // The adjusted time is per iteration in the run's own unit: 12 ms divided by 1000 gives
      // 0.012 s.
      double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      const std::string& name = run.run_name.function_name;
      if (run.run_type == Run::RT_Iteration) {
        auto [best, added] = m_bestSeconds.try_emplace(name, seconds);
        if (!added) best->second = std::min(best->second, seconds);
      } else if (run.aggregate_name == "median") {
        m_medianSeconds[name] = seconds;
      }
    }
  }

  // With a single repetition the library computes no median, and the median line then shows zeros.
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("level file %.2f MB, median: our reader %.1f MB/s, pugixml %.1f MB/s, ratio %.2f\n",
                m_megabytes, throughput(m_medianSeconds, kOurs), throughput(m_medianSeconds, kPeer),
                ratio(m_medianSeconds));
    std::printf("level file %.2f MB, best: our reader %.1f MB/s, pugixml %.1f MB/s, ratio %.2f\n",
                m_megabytes, throughput(m_bestSeconds, kOurs), throughput(m_bestSeconds, kPeer),
                ratio(m_bestSeconds));
  }

 private:
  using Times = std::map<std::string, double>;
  // Both names must match those registered in main, since they are the map keys.
  static constexpr const char* kOurs = "TessaroReader";
  static constexpr const char* kPeer = "Pugixml";

  double throughput(const Times& times, const char* name) const {
    auto found = times.find(name);
    return found != times.end() && found->second > 0 ? m_megabytes / found->second : 0;
  }
  // The file size cancels out, so this is the peer's time over ours: 0.020 s against our 0.010 s
  // gives 2. Zero stands for a missing peer time.
  double ratio(const Times& times) const {
    double peer = throughput(times, kPeer);
    return peer > 0 ? throughput(times, kOurs) / peer : 0;
  }

  double m_megabytes;
  Times m_bestSeconds;
  Times m_medianSeconds;
};

}  // namespace

int main(int argc, char** argv) {
  // mkdtemp replaces the X's in place, so pattern holds the real directory name afterwards.
  std::string pattern = (fs::temp_directory_path() / "zumbo-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return 1;
  fs::path file = fs::path(pattern) / "generated.ptss";
  std::string text = bench::generateLevelFile(kSprites);
  // The temporary stream is closed at the end of this statement, so the file is written out before
  // a reader opens it.
  std::ofstream(file, std::ios::binary) << text;
  auto bytes = static_cast<std::int64_t>(text.size());

  loader::TSSettings peerSettings;
  // Speeds are comparable only if both readers yield equal records, so a mismatch ends the program
  // before any timing. The settings take no part in the comparison.
  if (!(readWithOurReader(file) == bench::readWithPugixml(file.string(), peerSettings))) {
    std::fprintf(stderr, "the two readers disagree on the generated level\n");
    fs::remove_all(pattern);
    return 1;
  }
  benchmark::RegisterBenchmark("TessaroReader", [&](benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(readWithOurReader(file));
    state.SetBytesProcessed(state.iterations() * bytes);
  })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Pugixml", [&](benchmark::State& state) {
    for (auto _ : state) {
      loader::TSSettings settings;
      benchmark::DoNotOptimize(bench::readWithPugixml(file.string(), settings));
    }
    state.SetBytesProcessed(state.iterations() * bytes);
  })->Unit(benchmark::kMillisecond);

  // Repetitions taken in turns, so a change in the machine's load meets both readers alike;
  // flags on the command line come later and win.
  std::vector<char*> args(argv, argv + argc);
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  std::string repetitions = "--benchmark_repetitions=9";
  // The vector holds pointers into the two strings, which must therefore stay alive and unchanged.
  // They go in after the program name, which is not parsed as a flag.
  args.insert(args.begin() + 1, {interleave.data(), repetitions.data()});
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  RatioReporter reporter(static_cast<double>(bytes) / 1e6);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  fs::remove_all(pattern);
  return 0;
}
