// Our level-file reader against pugixml on a generated level of about 2 MB, in the same run.
#include <benchmark/benchmark.h>
#include <stdlib.h>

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

loader::TSLevelRecords readWithOurReader(const fs::path& file) {
  loader::TessaroSettings config;
  loader::TSSettingsShared settings;
  return loader::loadTessaroSceneFile(
      file.filename().string(), engine::Directory(file.parent_path().string()), &config, settings);
}

// Prints the throughput of each reader and, at the end, how many times faster ours is.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(double megabytes) : m_megabytes(megabytes) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      m_mbPerSecond[run.run_name.function_name] = m_megabytes / seconds;
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    double ours = m_mbPerSecond["TessaroReader"];
    double peer = m_mbPerSecond["Pugixml"];
    std::printf("level file %.2f MB: our reader %.1f MB/s, pugixml %.1f MB/s, ratio %.2f\n",
                m_megabytes, ours, peer, peer > 0 ? ours / peer : 0);
  }

 private:
  double m_megabytes;
  std::map<std::string, double> m_mbPerSecond;
};

}  // namespace

int main(int argc, char** argv) {
  std::string pattern = (fs::temp_directory_path() / "zumbo-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return 1;
  fs::path file = fs::path(pattern) / "generated.ptss";
  std::string text = bench::generateLevelFile(kSprites);
  std::ofstream(file, std::ios::binary) << text;
  auto bytes = static_cast<std::int64_t>(text.size());

  loader::TSSettings peerSettings;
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
  args.insert(args.begin() + 1, {interleave.data(), repetitions.data()});
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  RatioReporter reporter(static_cast<double>(bytes) / 1e6);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  fs::remove_all(pattern);
  return 0;
}
