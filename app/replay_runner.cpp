/*
 * Feeds recorded items back into the engine just ahead of the tick they belong to. Each
 * beforeTick() hands over what is due and moves the tick count on, so the caller owes one engine
 * update after each true result; runHeadless() does both in a loop. An alert answer that does not
 * fit is noted in m_mismatches and the replay goes on.
 */
#include "app/replay_runner.h"

#include "engine/system/print_debug.h"

namespace zumbo {

ReplayRunner::ReplayRunner(engine::Engine& engine, Replay replay)
    : m_engine(engine), m_replay(std::move(replay)) {}

bool ReplayRunner::beforeTick() {
  if (finished()) return false;
  // Items must stand in tick order, since the loop stops at the first later one. With m_nextTick 3
  // and items at 3, 3 and 5 left, two are fed and m_next rests on the 5.
  const auto& items = m_replay.items;
  while (m_next < items.size() && items[m_next].tick <= m_nextTick) feed(items[m_next++]);
  m_tick = m_nextTick++;
  return true;
}

void ReplayRunner::runHeadless(const std::function<bool()>& stop) {
  while (beforeTick()) {
    m_engine.update();
    if (stop && stop()) return;
  }
}

void ReplayRunner::feed(const ReplayItem& item) {
  auto& input = m_engine.input();
  switch (item.action) {
    case ReplayAction::Down:
      return input.queueTouch(engine::TouchPhase::Began, item.finger, item.x, item.y);
    case ReplayAction::Move:
      return input.queueTouch(engine::TouchPhase::Moved, item.finger, item.x, item.y);
    case ReplayAction::Up:
      return input.queueTouch(engine::TouchPhase::Ended, item.finger, item.x, item.y);
    case ReplayAction::KeyDown:
      return input.queueKey(item.key, engine::KeyPhase::Down);
    case ReplayAction::KeyUp:
      return input.queueKey(item.key, engine::KeyPhase::Up);
    case ReplayAction::Alert:
      return answerAlert(item);
    case ReplayAction::FocusLost:
      return m_engine.focusLost();
    case ReplayAction::PadDown:
      return input.queueKey(engine::kPadKeyPrefix + item.key, engine::KeyPhase::Down);
    case ReplayAction::PadUp:
      return input.queueKey(engine::kPadKeyPrefix + item.key, engine::KeyPhase::Up);
    case ReplayAction::Axis:
      return input.queueAxis(item.key, item.value);
  }
}

void ReplayRunner::answerAlert(const ReplayItem& item) {
  auto& system = m_engine.system();
  std::string at = "tick " + std::to_string(item.tick) + ": ";
  if (system.pendingAlerts().empty())
    return mismatch(at + "alert " + std::to_string(item.button) + " found no alert open");
  // A copy, because the title is still needed after answerAlert(), which may change the list.
  const auto oldest = system.pendingAlerts().front();
  if (!system.answerAlert(oldest.id, item.button))
    mismatch(at + "the alert '" + oldest.title + "' has no button " + std::to_string(item.button));
}

void ReplayRunner::mismatch(std::string what) {
  // Printed first, because the next line moves the text away.
  engine::print_debug::print_d("replay " + what);
  m_mismatches.push_back(std::move(what));
}

}  // namespace zumbo
