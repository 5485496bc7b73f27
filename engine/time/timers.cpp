/*
 * Keeps callbacks waiting on a clock and runs them once their time has come. Scheduling only adds
 * a timer to a list; nothing runs until fireDue compares due times with the clock. Handles held
 * elsewhere set flags or shift the due time, which fireDue reads before each call. Timers that are
 * no longer active leave the list at its end.
 */
#include "engine/time/timers.h"

#include <algorithm>

#include "engine/display/display_object.h"

namespace engine {

// m_due is computed from m_clock and m_delay, so both must stay declared before it in the class.
Timer::Timer(std::shared_ptr<const Clock> clock, double delay, int iterations,
             TimerCallback callback, std::uint64_t sequence)
    : m_clock(std::move(clock)),
      m_delay(std::max(0.0, delay)),
      m_iterations(iterations),
      m_callback(std::move(callback)),
      m_sequence(sequence),
      m_due(m_clock->ms() + m_delay) {}

double Timer::pause() {
  if (m_paused || !isActive()) return remaining();
  // Due at 500 and paused at 350 keeps 150; resumed at 900, it is due at 1050.
  m_pausedRemaining = std::max(0.0, m_due - m_clock->ms());
  m_paused = true;
  return m_pausedRemaining;
}

void Timer::resume() {
  if (!m_paused) return;
  m_paused = false;
  m_due = m_clock->ms() + m_pausedRemaining;
}

double Timer::remaining() const {
  if (m_paused) return m_pausedRemaining;
  return std::max(0.0, m_due - m_clock->ms());
}

void Timer::setOwner(const std::shared_ptr<DisplayObject>& owner) {
  // An empty weak pointer alone can't tell a timer without an owner from one whose owner has died.
  // With the flag set, a null owner counts as gone.
  m_hasOwner = true;
  m_owner = owner;
}

bool Timer::ownerGone() const {
  if (!m_hasOwner) return false;
  auto owner = m_owner.lock();
  return !owner || owner->isRemoved();
}

TimerPtr Timers::performWithDelay(double delay, TimerCallback callback, int iterations,
                                  const std::shared_ptr<DisplayObject>& owner) {
  auto timer = performWithDelay(delay, std::move(callback), iterations);
  timer->setOwner(owner);
  return timer;
}

TimerPtr Timers::performWithDelay(double delay, TimerCallback callback, int iterations) {
  auto timer =
      std::make_shared<Timer>(m_clock, delay, iterations, std::move(callback), m_sequence++);
  m_timers.push_back(timer);
  return timer;
}

void Timers::fireDue() {
  double now = m_clock->ms();
  // Collected apart because a callback may add to m_timers, which would invalidate a loop over it.
  std::vector<TimerPtr> due;
  for (const auto& t : m_timers)
    if (t->isActive() && !t->m_paused && t->m_due <= now) due.push_back(t);
  std::sort(due.begin(), due.end(), [](const TimerPtr& a, const TimerPtr& b) {
    return a->m_due != b->m_due ? a->m_due < b->m_due : a->m_sequence < b->m_sequence;
  });
  for (const auto& t : due) {
    // An earlier callback may have paused or cancelled this one.
    if (!t->isActive() || t->m_paused) continue;
    // The due time advances from its old value, one firing per call: with delay 100, a timer due
    // at 100 but fired at 250 is next due at 200.
    ++t->m_count;
    if (t->m_iterations > 0 && t->m_count >= t->m_iterations)
      t->m_done = true;
    else
      t->m_due += std::max(t->m_delay, 1e-9);
    auto callback = t->m_callback;  // the callback may cancel and so release its own state
    callback(TimerEvent{t->m_count, t});
  }
  std::erase_if(m_timers, [](const TimerPtr& t) {
    if (t->isActive()) return false;
    t->m_callback = nullptr;  // breaks cycles through captured handles
    return true;
  });
}

void Timers::cancelAll() {
  for (auto& t : m_timers) {
    t->cancel();
    t->m_callback = nullptr;
  }
  m_timers.clear();
}

}  // namespace engine
