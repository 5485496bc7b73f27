/*
 * Writes input, alert answers and focus losses as replay lines while the engine runs. beforeTick()
 * has to come ahead of each engine update, because it moves the two counters that date the lines:
 * m_ticksBegun numbers the next tick to begin, m_tick the one being run. The observers set in
 * create() turn events into items for write(), until finish() detaches them.
 */
#include "app/replay_recorder.h"

#include "engine/system/while_alive.h"

namespace zumbo {

std::shared_ptr<ReplayRecorder> ReplayRecorder::create(engine::Engine& engine,
                                                       const std::string& path,
                                                       const Replay& header) {
  using engine::whileAlive;
  // The observers need a weak handle, which exists only once a shared_ptr owns the recorder, so
  // they are registered here and not in the constructor.
  auto recorder = std::make_shared<ReplayRecorder>(Token{}, engine, path, header);
  engine.input().observeQueued(whileAlive(*recorder, &ReplayRecorder::onTouch),
                               whileAlive(*recorder, &ReplayRecorder::onKey));
  engine.input().observeQueuedAxes(whileAlive(*recorder, &ReplayRecorder::onAxis));
  engine.system().onAlertAnswered(whileAlive(
      *recorder,
      [](ReplayRecorder& self, const engine::PendingAlert&, int button) { self.onAlert(button); }));
  return recorder;
}

ReplayRecorder::ReplayRecorder(Token, engine::Engine& engine, const std::string& path,
                               const Replay& header)
    : m_engine(engine), m_out(path, std::ios::binary | std::ios::trunc) {
  m_out << writeReplayHeader(header) << std::flush;
}

ReplayRecorder::~ReplayRecorder() {
  finish();
}

void ReplayRecorder::beforeTick() {
  // The window's focus loss reaches the game in the tick about to run.
  if (m_engine.isFocusLostPending())
    write({.tick = m_ticksBegun, .action = ReplayAction::FocusLost});
  // On the fourth call m_ticksBegun goes from 3 to 4 and m_tick becomes 3: a touch queued during
  // that tick is written with 4, an alert answer with 3.
  m_tick = m_ticksBegun++;
}

void ReplayRecorder::finish() {
  // The destructor calls this too; the flag keeps a second end line out.
  if (m_finished) return;
  m_finished = true;
  m_engine.input().observeQueued({}, {});
  m_engine.input().observeQueuedAxes({});
  m_engine.system().onAlertAnswered({});
  // This is the count of ticks, not the last number: after ticks 0 to 4 the line reads "5 end".
  m_out << m_ticksBegun << " end\n" << std::flush;
}

void ReplayRecorder::onTouch(engine::TouchPhase phase, int id, double x, double y) {
  if (id < 0) {
    // Not a touch the window makes; the game would not see it again from the replay.
    comment("tick " + std::to_string(m_ticksBegun) + ": a touch numbered " + std::to_string(id) +
            " was not recorded");
    return;
  }
  ReplayAction action = phase == engine::TouchPhase::Began   ? ReplayAction::Down
                        : phase == engine::TouchPhase::Moved ? ReplayAction::Move
                                                             : ReplayAction::Up;
  // Queued input is dispatched by the next tick to begin.
  write({.tick = m_ticksBegun, .action = action, .x = x, .y = y, .finger = id});
}

void ReplayRecorder::onKey(const std::string& name, engine::KeyPhase phase) {
  if (!isReplayKeyName(name)) {
    comment("tick " + std::to_string(m_ticksBegun) + ": a key whose name a replay cannot carry");
    return;
  }
  bool down = phase == engine::KeyPhase::Down;
  std::string_view pad = engine::kPadKeyPrefix;
  // The prefix is cut off because PadDown and PadUp already stand for it; ReplayRunner::feed puts
  // it back.
  if (name.starts_with(pad)) {
    write({.tick = m_ticksBegun,
           .action = down ? ReplayAction::PadDown : ReplayAction::PadUp,
           .key = name.substr(pad.size())});
    return;
  }
  write({.tick = m_ticksBegun,
         .action = down ? ReplayAction::KeyDown : ReplayAction::KeyUp,
         .key = name});
}

void ReplayRecorder::onAxis(const std::string& name, double value) {
  // A refused axis name is dropped without the comment line that onKey leaves.
  if (!isReplayKeyName(name) || name.find(' ') != std::string::npos) return;
  write({.tick = m_ticksBegun, .action = ReplayAction::Axis, .key = name, .value = value});
}

void ReplayRecorder::onAlert(int button) {
  // Alerts are answered inside the tick being run, before its input is dispatched.
  write({.tick = m_tick, .action = ReplayAction::Alert, .button = button});
}

void ReplayRecorder::write(const ReplayItem& item) {
  m_out << writeReplayItem(item) << std::flush;
}

void ReplayRecorder::comment(const std::string& text) {
  m_out << "# " << text << '\n' << std::flush;
}

}  // namespace zumbo
