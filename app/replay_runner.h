#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/replay.h"
#include "engine/runtime/engine.h"

namespace zumbo {

/// Plays a replay into an engine tick by tick: just before tick t runs, the alerts answered at
/// t are answered and the touches (each with its finger's number) and keys of t are queued, so the tick
/// dispatches them as it did the player's.
class ReplayRunner {
 public:
  ReplayRunner(engine::Engine& engine, Replay replay);

  /// Feeds the coming tick's items; false when the replay has ended and no tick is left to run.
  bool beforeTick();
  /// Runs the remaining ticks without drawing, as fast as the machine allows, until the end or
  /// until `stop` (asked after each tick) says so.
  void runHeadless(const std::function<bool()>& stop = {});

  /// The tick being run (the last one fed); 0 before the first.
  long long tick() const { return m_tick; }
  /// Ticks run so far.
  long long ticksRun() const { return m_nextTick; }
  bool finished() const { return m_nextTick >= m_replay.endTick; }
  const Replay& replay() const { return m_replay; }
  /// What could not play as recorded, e.g. an alert answer with no alert open.
  const std::vector<std::string>& mismatches() const { return m_mismatches; }

 private:
  void feed(const ReplayItem& item);
  void answerAlert(const ReplayItem& item);
  void mismatch(std::string what);

  engine::Engine& m_engine;
  Replay m_replay;
  std::size_t m_next = 0;
  long long m_nextTick = 0;
  long long m_tick = 0;
  std::vector<std::string> m_mismatches;
};

}  // namespace zumbo
