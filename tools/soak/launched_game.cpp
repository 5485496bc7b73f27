#include "tools/soak/launched_game.h"

#include "app/event_log.h"

namespace zumbo {

LaunchedGame::LaunchedGame(const LaunchOptions& options) {
  engine::EngineOptions engineOptions;
  engineOptions.mode = engine::RenderMode::None;
  engineOptions.audio = options.audio;
  engineOptions.resourceDir = options.resources;
  engineOptions.documentsDir = options.documents;
  m_engine = std::make_unique<engine::Engine>(engineOptions);
  auto& system = m_engine->system();
  system.setInteractive(false);
  system.setReachability([] { return false; });
  double start = options.wallClockStart;
  system.setWallClock([this, start] { return start + m_engine->clock().ms() / 1000; });
  m_game = std::make_unique<Game>(*m_engine, GameOptions{.seed = options.seed});
  if (options.eventSink)
    m_game->events = std::make_shared<EventLog>([this] { return m_ticks; }, options.eventSink);
  m_shell = std::make_unique<Shell>(*m_game, ShellOptions{.deviceLog = &m_deviceLog});
}

LaunchedGame::~LaunchedGame() {
  // The shell's teardown still reaches the game and the engine.
  m_shell.reset();
  m_game.reset();
  m_engine.reset();
}

void LaunchedGame::tick() {
  m_engine->update();
  ++m_ticks;
}

void LaunchedGame::advanceMs(double ms) {
  double end = m_engine->clock().ms() + ms;
  while (m_engine->clock().ms() + 1e-9 < end) tick();
}

}  // namespace zumbo
