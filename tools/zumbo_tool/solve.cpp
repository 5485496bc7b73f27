// solve: searches shots that win a level with three stars (solve_search.h), reports how hard
// the level is, and writes the run as a replay after playing it once more on a fresh game.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "app/game_run.h"
#include "commands.h"
#include "engine/system/directories.h"
#include "game/levels.h"
#include "solve_search.h"

namespace zumbo_tool {

namespace {

using solve::Node;
using solve::SearchOptions;
using solve::SearchReport;
using solve::Setup;

constexpr const char* kUsage =
    "usage: zumbo-tool solve LEVEL [--out REPLAY] [--threads N] [--seconds S] [--seed N]\n"
    "                        [--shots N] [--beam N] [--waits N] [--wait-ticks T]\n"
    "                        [--power-ups] [--resources DIR]\n"
    "  searches drags from the ball, shot after shot, for a run that wins level LEVEL of the\n"
    "  table with three stars, and writes it as a replay (default levelNN.replay); gives up\n"
    "  after S seconds (default 600) or N shots (default 8); N threads (default: the cores);\n"
    "  with --waits N each drag is also tried after waiting T ticks (default 15), 2T, ...\n"
    "  up to N - 1 times T, for levels where a shot waits for a moving platform;\n"
    "  with --power-ups each drag is also tried with each power-up the level gives, for the\n"
    "  fewest shots that win at all (a power-up costs the second star); the run is written\n"
    "  only to an --out given\n";

struct SolveRequest {
  Setup setup;
  SearchOptions search;
  std::string out;
  bool withPowerUps = false;
};

// The range test is written as a negated "inside", so that NaN, for which both comparisons are
// false, is refused as well.
std::optional<double> numberIn(const std::string& text, double low, double high) {
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  if (text.empty() || *end || !(v >= low && v <= high)) return std::nullopt;
  return v;
}

// Expects the level first, then flags in pairs with their values. The argument list is taken by
// value because the lone flag is cut out of it before the pairs are walked.
std::optional<SolveRequest> parse(Args args) {
  if (args.empty()) return std::nullopt;
  SolveRequest r;
  // The one flag without a value.
  auto powerUps = std::find(args.begin() + 1, args.end(), "--power-ups");
  r.withPowerUps = powerUps != args.end();
  // Must go before the loop below, which steps by two: left in place, this flag would shift each
  // later flag into the place of a value.
  if (r.withPowerUps) args.erase(powerUps);
  auto level = numberIn(args[0], 1, zumbo::levels::count());
  // The number was read as a double, so this refuses a fraction such as 2.5 instead of playing
  // level 2.
  if (!level || *level != static_cast<int>(*level)) return std::nullopt;
  r.setup.level = static_cast<int>(*level);
  // hardware_concurrency() may return 0 when the number of cores is unknown; the search still gets
  // one thread then.
  r.search.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  for (std::size_t i = 1; i + 1 < args.size(); i += 2) {
    const std::string &flag = args[i], &value = args[i + 1];
    // Read before the flag is known. A path gives no number here, which does no harm, since only
    // the numeric flags look at `n`. Apart from the seconds, fractions are cut off: `--shots 2.5`
    // means 2.
    std::optional<double> n = numberIn(value, 1, 1e9);
    if (flag == "--out")
      r.out = value;
    else if (flag == "--resources")
      continue;  // read below, as the game reads it
    else if (flag == "--threads" && n && *n <= 256)
      r.search.threads = static_cast<int>(*n);
    else if (flag == "--seconds" && n)
      r.search.seconds = *n;
    else if (flag == "--seed" && n)
      r.setup.seed = static_cast<std::uint64_t>(*n);
    else if (flag == "--shots" && n && *n <= 100)
      r.search.maxShots = static_cast<int>(*n);
    else if (flag == "--beam" && n && *n <= 1000)
      r.search.beam = static_cast<int>(*n);
    else if (flag == "--waits" && n && *n <= 100)
      r.search.waits = static_cast<int>(*n);
    else if (flag == "--wait-ticks" && n && *n <= 900)
      r.search.waitTicks = static_cast<int>(*n);
    else
      return std::nullopt;
  }
  // The level plus whole pairs is an odd count: `5 --seed 3` has three arguments, `5 --seed` two.
  // The loop stops short of a last flag that stands alone, so it has to be caught here.
  if (args.size() % 2 == 0) return std::nullopt;  // a flag without its value
  r.setup.resources = engine::chooseResources(args);
  if (r.withPowerUps) {
    r.search.powerUps = zumbo::levels::powerUpCounts(*zumbo::levels::record(r.setup.level));
    // In this mode a win with fewer than three stars is accepted, both by the check in winsAgain
    // and in the comment line written to the replay.
    r.setup.anyWin = true;
    return r;  // written only where asked
  }
  if (r.out.empty()) {
    char name[32];
    // Pads to two digits, so level 7 goes to level07.replay.
    std::snprintf(name, sizeof name, "level%02d.replay", r.setup.level);
    r.out = name;
  }
  return r;
}

// A folder for the tries' stores, in memory where the system has a place for that, removed
// with everything in it at the end.
class Scratch {
 public:
  Scratch() {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path base =
        fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "zumbo-solve-XXXXXX").string();
    // mkdtemp replaces the six X in `pattern` itself with characters that make the name unique,
    // and creates the folder. On failure `m_path` stays empty, which the caller tests and the
    // destructor respects.
    if (mkdtemp(pattern.data())) m_path = pattern;
  }
  ~Scratch() {
    std::error_code ec;
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ec);
  }
  // Not copyable, since two owners of one path would have the first to go delete the folder under
  // the other.
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  const std::string& path() const { return m_path; }

 private:
  std::string m_path;
};

// Plays the replay on a fresh game, as the program and the tests will: does it win, with three
// stars unless `anyWin`?
bool winsAgain(const zumbo::Replay& replay, const std::string& resources, bool anyWin) {
  auto played = zumbo::playReplayHeadless(replay, resources);
  // A replay that was refused was not played, so there is no ending to look at.
  if (!played.refused.empty()) return false;
  // The first level_end line decides, and a log without one counts as no win.
  for (const auto& line : played.events)
    if (line.find("\"event\": \"level_end\"") != std::string::npos)
      return line.find("\"won\": true") != std::string::npos &&
             (anyWin || line.find("\"stars\": 3") != std::string::npos);
  return false;
}

// Slots count from 1, and 0 stands for a shot without a power-up; other numbers give an empty name
// instead of reading past the table.
const char* powerUpName(int slot) {
  static constexpr const char* kNames[] = {"", "sticky", "stop", "turbo", "bomb"};
  return slot >= 1 && slot <= 4 ? kNames[slot] : "";
}

void printReport(const SolveRequest& r, const SearchReport& report) {
  std::printf("level %d: ", r.setup.level);
  if (report.win) {
    // `report.win` is optional, so the shots and the stars are read only inside this branch; the
    // counts of first shots and tries below are printed either way.
    const Node& win = *report.win;
    if (r.withPowerUps)
      std::printf("won with %d star%s", win.storedStars, win.storedStars == 1 ? "" : "s");
    else
      std::printf("three stars");
    std::printf(" in %d shot%s, %lld ticks, %d s left at the exit; shots (power %% / angle):",
                report.shots, report.shots == 1 ? "" : "s", win.nextTick, win.secondsLeft);
    for (const auto& shot : win.shots) {
      std::printf(" %d/%d", shot.power, shot.angle);
      if (shot.powerUp) std::printf(" (%s)", powerUpName(shot.powerUp));
      if (shot.wait) std::printf(" (after %lld ticks)", shot.wait);
    }
    std::printf("\n");
  } else {
    std::printf("no %s run found: %s\n", r.withPowerUps ? "winning" : "three-star",
                report.stopped.c_str());
  }
  std::printf("first shots: %d tried, %d took a star or reached the exit, %d won outright\n",
              report.firstShots, report.firstShotsWithProgress, report.firstShotsWon);
  std::printf("search: %lld tries in %.1f s on %d threads (seed %llu)\n", report.tries,
              report.seconds, r.search.threads, static_cast<unsigned long long>(r.setup.seed));
}

}  // namespace

int runSolve(const Args& args) {
  auto request = parse(args);
  if (!request) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  Setup& setup = request->setup;
  {
    // A game is set up here just to get the hash of the level file. The block ends its life before
    // the search starts, and an empty hash is taken below to mean that the level has no file.
    zumbo::GameRun probe({.audio = engine::AudioOutput::None,
                          .resources = setup.resources,
                          .level = setup.level,
                          .replaying = true});
    setup.levelSha256 = probe.levelHash().value_or("");
  }
  if (setup.levelSha256.empty()) {
    std::fprintf(stderr, "level %d has no level file in %s\n", setup.level,
                 setup.resources.c_str());
    return 2;
  }
  // Four zero counts mean there is nothing to try, so this ends before a folder is made or a
  // search begun.
  if (request->withPowerUps && request->search.powerUps == std::array<int, 4>{}) {
    std::fprintf(stderr, "level %d gives no power-ups\n", setup.level);
    return 2;
  }
  // Declared in this scope so that the folder lasts through the search and the replay check, and
  // is removed on every return below.
  Scratch scratch;
  if (scratch.path().empty()) {
    std::fprintf(stderr, "cannot make a folder for the tries' stores\n");
    return 1;
  }
  setup.stores = std::make_shared<solve::ScratchStores>(scratch.path());
  SearchReport report = solve::search(setup, request->search, [](const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
  });
  std::fflush(stderr);
  printReport(*request, report);
  // Not finding a run gives status 1, after the report has been printed; bad arguments and
  // unusable levels give 2.
  if (!report.win) return 1;
  // Empty only with `--power-ups` and no `--out`, as parse fills in a default name otherwise.
  if (request->out.empty()) return 0;
  zumbo::Replay replay = solve::replayOf(setup, *report.win);
  // Comes before the output file is opened, because opening truncates it: a run that fails to win
  // again leaves an earlier replay of that name untouched.
  if (!winsAgain(replay, setup.resources, setup.anyWin)) {
    std::fprintf(stderr, "the run found did not win again on a fresh game; nothing written\n");
    return 1;
  }
  std::ofstream out(request->out);
  // A line that says where the run came from, for whoever finds the file.
  out << (setup.anyWin ? "# A win with power-ups on level " : "# Three stars on level ")
      << setup.level << " in " << report.shots << (report.shots == 1 ? " shot" : " shots")
      << ", found by: zumbo-tool solve " << setup.level << " --seed " << setup.seed;
  if (setup.anyWin) out << " --power-ups";
  // A count of 1 means each drag is tried without waiting only, so the two wait flags are noted
  // just for larger counts.
  if (request->search.waits > 1)
    out << " --waits " << request->search.waits << " --wait-ticks " << request->search.waitTicks;
  out << "\n";
  out << zumbo::writeReplay(replay);
  // Flushing first brings out errors that buffered writes would hide until the stream closes; a
  // file that could not be opened fails here too.
  if (!out.flush()) {
    std::fprintf(stderr, "cannot write %s\n", request->out.c_str());
    return 1;
  }
  std::printf("replay: %s\n", request->out.c_str());
  return 0;
}

}  // namespace zumbo_tool
