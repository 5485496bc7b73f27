#pragma once

#include <fstream>
#include <memory>
#include <string>

#include "app/replay.h"
#include "engine/runtime/engine.h"

namespace zumbo {

/// Writes what a player does to a replay file while it happens: the header at once, then each
/// touch of every finger (by the game's number of the touch), each key, each alert answer and
/// each loss of the window's focus with the tick it belongs to, and the end line when the run
/// stops. Every line is flushed, so a run that crashes keeps what led there.
class ReplayRecorder : public std::enable_shared_from_this<ReplayRecorder> {
  struct Token {};

 public:
  /// Starts recording into `path` with the header of `header` (its items are not written); the
  /// engine tells the recorder what is queued through its weak handle.
  static std::shared_ptr<ReplayRecorder> create(engine::Engine& engine, const std::string& path,
                                                const Replay& header);
  /// Use `create`.
  ReplayRecorder(Token, engine::Engine& engine, const std::string& path, const Replay& header);
  /// Ends the recording, as finish() does.
  ~ReplayRecorder();
  ReplayRecorder(const ReplayRecorder&) = delete;
  ReplayRecorder& operator=(const ReplayRecorder&) = delete;

  /// False when the file could not be opened or written.
  bool good() const { return m_out.good(); }
  /// Call before each tick's update: input queued from now belongs to the following tick.
  void beforeTick();
  /// Writes the end line after the ticks run so far and stops listening; later calls do nothing.
  void finish();

  /// The tick being run (the last one begun); 0 before the first.
  long long tick() const { return m_tick; }

 private:
  void onTouch(engine::TouchPhase phase, int id, double x, double y);
  void onKey(const std::string& name, engine::KeyPhase phase);
  void onAxis(const std::string& name, double value);
  void onAlert(int button);
  void write(const ReplayItem& item);
  void comment(const std::string& text);

  engine::Engine& m_engine;
  std::ofstream m_out;
  long long m_ticksBegun = 0;
  long long m_tick = 0;
  bool m_finished = false;
};

}  // namespace zumbo
