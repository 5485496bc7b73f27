/*
 * Lets a random player loose on the levels that have a file, one after another in one process, and
 * collects event counts, memory figures and problems in the saved progress. The game may be closed
 * and launched again in the middle of a level; the next launch gets the same documents directory,
 * while the random choices and the counters carry on. Event lines reach the current level's
 * counters through a callback, and the finished report is turned into text separately.
 */
#include "tools/soak/soak.h"

#include <memory>
#include <sstream>

#include "game/event_log.h"
#include "game/levels.h"
#include "engine/testing/temp_dir.h"
#include "tools/soak/launched_game.h"
#include "tools/soak/random_player.h"
#include "tools/soak/saved_progress.h"
#include "ui/level_file.h"

namespace zumbo {

namespace {

constexpr double kTicksPerMinute = 60 * engine::Engine::kTicksPerSecond;
// A player who has wandered away from the level this long is brought back to it.
constexpr long long kAwayTicks = 10 * static_cast<long long>(engine::Engine::kTicksPerSecond);
constexpr double kSettleMs = 1000;
// Now and then the player leaves the game and starts it again; mostly it plays on.
constexpr unsigned kYesToExitOneIn = 20;

std::string describeLevel(const SoakLevel& l) {
  std::ostringstream out;
  out << "after level " << l.level << " (round " << l.round << "): RSS " << l.memory.residentKb
      << " kB, heap " << l.memory.heapBytes / 1024 << " kB; " << l.ticks << " ticks, " << l.shots
      << " shots, " << l.levelsEnded << " levels ended, " << l.saves << " saves";
  return out.str();
}

// The closing quote is part of the pattern, so "shot" does not match an event named "shots".
bool hasEvent(const std::string& line, const std::string& event) {
  return line.find("\"event\": \"" + event + "\"") != std::string::npos;
}

class Soak {
 public:
  explicit Soak(const SoakOptions& options) : m_options(options), m_choices(options.seed) {}

  SoakReport run() {
    launch();
    // Read after the first launch has settled, so the baseline already includes a running game.
    m_report.start = readMemoryUse();
    std::vector<int> levels = levelsWithFiles();
    for (int round = 1; round <= (m_options.secondRound ? 2 : 1); ++round)
      for (int level : levels) playLevel(level, round);
    return m_report;
  }

 private:
  void launch() {
    if (m_game) m_ticksOfEarlierLaunches += m_game->ticks();
    // The old game is closed before the new one is built, so the two never share the documents
    // directory at the same time; its ticks are added first because they go with it.
    m_game.reset();
    m_game = std::make_unique<LaunchedGame>(
        LaunchOptions{.resources = m_options.resources,
                      .documents = m_documents.path(),
                      .seed = m_options.seed + static_cast<std::uint64_t>(m_report.launches),
                      .eventSink = [this](const std::string& line) { count(line); }});
    // Counted as they pass, kept nowhere: the memory read is the game's own.
    m_game->game().events->keepNoLines();
    m_game->advanceMs(kSettleMs);
  }

  void count(const std::string& line) {
    if (hasEvent(line, "shot") || hasEvent(line, "bomb")) ++m_current.shots;
    if (hasEvent(line, "level_end")) ++m_current.levelsEnded;
    if (hasEvent(line, "save")) ++m_current.saves;
  }

  // Asks the running game, so launch() has to come first.
  std::vector<int> levelsWithFiles() {
    std::vector<int> found;
    for (int n = 1; n <= levels::count(); ++n)
      if (hasLevelFile(m_game->game(), n)) found.push_back(n);
    return found;
  }

  // Ticks since the soak began, across launches.
  long long now() const { return m_ticksOfEarlierLaunches + m_game->ticks(); }

  void playLevel(int level, int round) {
    m_current = {.level = level, .round = round};
    // With 0.5 minutes this is 30 seconds' worth of ticks. The limit is tested only between moves,
    // so the last move may run past it; m_current.ticks records what really ran.
    auto end = now() + static_cast<long long>(m_options.minutesPerLevel * kTicksPerMinute);
    long long start = now();
    long long lastInLevel = start;
    bool reached = false;
    m_game->shell().switch_level(level);
    while (now() < end) {
      // Made anew for each move because it holds a reference to the game, which launch() replaces;
      // the random sequence itself lives on in m_choices.
      RandomPlayer(*m_game, m_choices, kYesToExitOneIn).play();
      if (m_game->exitRequested()) {
        ++m_report.launches;
        launch();
        m_game->shell().switch_level(level);
      }
      // Any running level resets the away timer, but `reached` needs the requested one.
      if (m_game->shell().level().isRunning()) lastInLevel = now();
      reached =
          reached || (m_game->shell().level().isRunning() && m_game->game().curr_level == level);
      if (now() - lastInLevel > kAwayTicks) {
        backToMainMenu();
        m_game->shell().switch_level(level);
        lastInLevel = now();
      }
    }
    m_current.ticks = now() - start;
    if (!reached) m_report.failures.push_back("level " + std::to_string(level) + " never ran");
    backToMainMenu();
    // Measured with the level unloaded and the main menu up, so the figures of different levels
    // are taken at the same point.
    m_current.memory = readMemoryUse();
    for (const auto& problem : savedProgressProblems(m_documents.path()))
      m_report.failures.push_back("after level " + std::to_string(level) + ": " + problem);
    m_report.levels.push_back(m_current);
  }

  // What the pause menu's "main menu" does, from wherever the player left the game; open
  // questions are answered "No" first.
  void backToMainMenu() {
    m_game->advanceMs(300);  // a level on its way arrives
    auto& system = m_game->engine().system();
    // The front alert is fetched afresh on each pass; a refused answer ends the loop, which could
    // otherwise spin on the same alert.
    while (!system.pendingAlerts().empty()) {
      const auto& alert = system.pendingAlerts().front();
      if (!system.answerAlert(alert.id, static_cast<int>(alert.buttons.size()))) break;
    }
    Game& game = m_game->game();
    game.game_paused = false;
    m_game->shell().level().unload_level();
    m_game->shell().show_main_menu();
    m_game->advanceMs(kSettleMs);
  }

  const SoakOptions& m_options;
  // Declared before m_game and so destroyed after it: the game is closed while this object still
  // exists.
  engine::TempDir m_documents;
  SeededChoices m_choices;
  std::unique_ptr<LaunchedGame> m_game;
  SoakReport m_report;
  SoakLevel m_current;
  long long m_ticksOfEarlierLaunches = 0;
};

}  // namespace

SoakReport runSoak(const SoakOptions& options) {
  return Soak(options).run();
}

std::string describe(const SoakReport& report) {
  std::ostringstream out;
  out << "start: RSS " << report.start.residentKb << " kB, heap " << report.start.heapBytes / 1024
      << " kB\n";
  // With no levels in the report, the peak at the start is what gets printed.
  long peak = report.start.peakResidentKb;
  for (const auto& level : report.levels) {
    out << describeLevel(level) << "\n";
    peak = std::max(peak, level.memory.peakResidentKb);
  }
  out << "peak RSS " << peak << " kB; " << report.launches << " launches\n";
  for (const auto& failure : report.failures) out << "FAILED: " << failure << "\n";
  return out.str();
}

}  // namespace zumbo
