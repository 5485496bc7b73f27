#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/game_run.h"
#include "app/shell.h"

namespace zumbo {

struct LaunchOptions {
  std::string resources;  ///< the game's resource directory
  std::string documents;  ///< where its store lives; kept between launches
  std::uint64_t seed = 1;
  std::optional<int> level;  ///< straight into a level, as `zumbo --level N`
  /// Silent: a real mixer on SDL's dummy driver; None: no audio device at all.
  engine::AudioOutput audio = engine::AudioOutput::Silent;
  /// Where the wall clock starts; it then moves with the game's ticks, so a run repeats.
  double wallClockStart = 1'700'000'000;
  /// Receives each line of the game's event log; empty: no event log.
  std::function<void(const std::string&)> eventSink;
};

/// One launch of the whole game as the program runs it (its shell, from the launch or straight
/// into a level), headless: no window, the virtual clock moved one frame per tick, alerts left
/// for the caller to answer. Tearing it down is the game being closed.
class LaunchedGame {
 public:
  explicit LaunchedGame(const LaunchOptions& options);

  engine::Engine& engine() { return m_run.engine(); }
  Game& game() { return m_run.game(); }
  Shell& shell() { return *m_run.session().shell(); }
  GameRun& run() { return m_run; }
  /// Runs one frame without drawing.
  void tick();
  /// Runs frames until the clock has moved by at least `ms`.
  void advanceMs(double ms);
  long long ticks() const { return m_ticks; }
  /// The player confirmed the exit question: the game would have ended here.
  bool exitRequested() { return engine().system().exitRequested(); }

  /// Called before each tick runs (a replay recorder's `beforeTick`); may be empty.
  std::function<void()> beforeEachTick;

 private:
  GameRun m_run;
  long long m_ticks = 0;
};

}  // namespace zumbo
