// What a store operation costs: the whole levels file is read and written back each time.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "persistence/database.h"

namespace {

constexpr int kLevels = 60;

// Owns a fresh temporary directory for one benchmark function and deletes it with its contents at
// the end.
class Scratch {
 public:
  Scratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zumbo-bench-XXXXXX").string();
    m_path = mkdtemp(pattern.data());
  }
  ~Scratch() {
    // The error_code form reports a failed removal without throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
  }
  const std::string& path() const { return m_path; }

 private:
  std::string m_path;
};

void GetLevelsInfosOfAPage(benchmark::State& state) {
  // Declared before the database, so it is destroyed after it and the directory outlives the
  // store.
  Scratch dir;
  zumbo::Database db(dir.path(), kLevels, 5);
  db.create();
  // Stores all 60 levels before the file size is taken, ending with level 60 at 740700.
  for (int n = 1; n <= kLevels; ++n) db.setLevelInfo({.id = n, .total_score = 12345 * n});
  std::error_code ec;
  auto size = std::filesystem::file_size(db.levelsPath(), ec);
  for (auto _ : state) benchmark::DoNotOptimize(db.getLevelsInfos(1, 10));
  state.counters["file_bytes"] = static_cast<double>(size);
}
BENCHMARK(GetLevelsInfosOfAPage)->Unit(benchmark::kMicrosecond);

void SetLevelInfoWithSync(benchmark::State& state) {
  Scratch dir;
  zumbo::Database db(dir.path(), kLevels, 5);
  db.create();
  int total = 0;
  // The total rises each time, so successive writes differ.
  for (auto _ : state) db.setLevelInfo({.id = 7, .level_unlocked = 1, .total_score = ++total});
}
BENCHMARK(SetLevelInfoWithSync)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
