#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "app/game.h"
#include "app/shell.h"
#include "engine/runtime/engine.h"

namespace zumbo {

struct LaunchOptions {
  std::string resources;  ///< the game's resource directory
  std::string documents;  ///< where its store lives; kept between launches
  std::uint64_t seed = 1;
  /// Silent runs a real mixer on SDL's dummy driver; None opens no audio at all.
  engine::AudioOutput audio = engine::AudioOutput::Silent;
  /// Where the wall clock starts; it then moves with the game's ticks, so a run repeats.
  double wallClockStart = 1'700'000'000;
  /// Receives each line of the game's event log; empty: no event log.
  std::function<void(const std::string&)> eventSink;
};

/// One launch of the whole game through its shell, as a player starts it, but headless: no
/// window, the engine's virtual clock moved one frame per tick, alerts left for the caller to
/// answer. Tearing it down is the game being closed.
class LaunchedGame {
 public:
  explicit LaunchedGame(const LaunchOptions& options);
  ~LaunchedGame();
  LaunchedGame(const LaunchedGame&) = delete;
  LaunchedGame& operator=(const LaunchedGame&) = delete;

  engine::Engine& engine() { return *m_engine; }
  Game& game() { return *m_game; }
  Shell& shell() { return *m_shell; }
  /// Runs one frame without drawing.
  void tick();
  /// Runs frames until the clock has moved by at least `ms`.
  void advanceMs(double ms);
  long long ticks() const { return m_ticks; }
  /// The player confirmed the exit question: the game would have ended here.
  bool exitRequested() const { return m_engine->system().exitRequested(); }

 private:
  std::unique_ptr<engine::Engine> m_engine;
  std::unique_ptr<Game> m_game;
  std::ostringstream m_deviceLog;
  std::unique_ptr<Shell> m_shell;
  long long m_ticks = 0;
};

}  // namespace zumbo
