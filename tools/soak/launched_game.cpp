/*
 * Builds a run from the launch options, fixes reachability to false and ties the wall clock to the
 * virtual one before the session starts, then steps it frame by frame.
 */
#include "tools/soak/launched_game.h"

namespace zumbo {

LaunchedGame::LaunchedGame(const LaunchOptions& options)
    : m_run({.audio = options.audio,
             .resources = options.resources,
             .documents = options.documents,
             .seed = options.seed,
             .level = options.level,
             .eventSink = options.eventSink}) {
  auto& system = m_run.engine().system();
  system.setReachability([] { return false; });
  double start = options.wallClockStart;
  system.setWallClock([this, start] { return start + m_run.engine().clock().ms() / 1000; });
  m_run.session().start();
}

void LaunchedGame::tick() {
  if (beforeEachTick) beforeEachTick();
  m_run.setTick(m_ticks);
  m_run.engine().update();
  ++m_ticks;
}

void LaunchedGame::advanceMs(double ms) {
  // The 1e-9 absorbs rounding in the clock, so a sum just short of the end costs no extra frame.
  double end = engine().clock().ms() + ms;
  while (engine().clock().ms() + 1e-9 < end) tick();
}

}  // namespace zumbo
