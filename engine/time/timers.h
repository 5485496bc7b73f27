#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/time/clock.h"

namespace engine {

class DisplayObject;
class Timer;
using TimerPtr = std::shared_ptr<Timer>;

struct TimerEvent {
  int count;        ///< how many times the timer has fired, this time included
  TimerPtr source;  ///< the timer itself
};

using TimerCallback = std::function<void(const TimerEvent&)>;

/// A pending callback. Cancel, pause and resume are safe at any time, also from its callback.
class Timer {
 public:
  Timer(std::shared_ptr<const Clock> clock, double delay, int iterations, TimerCallback callback,
        std::uint64_t sequence);

  void cancel() { m_cancelled = true; }
  /// Binds the timer to `owner`: once the owner is removed from the stage the timer is
  /// cancelled and never fires.
  void setOwner(const std::shared_ptr<DisplayObject>& owner);
  /// Stops the countdown; returns the time that was left.
  double pause();
  /// Restarts the countdown with the time that was left.
  void resume();

  bool isCancelled() const { return m_cancelled || ownerGone(); }
  bool isPaused() const { return m_paused; }
  /// Neither cancelled nor done, and its owner (if it has one) still on stage.
  bool isActive() const { return !isCancelled() && !m_done; }
  /// Milliseconds until it fires next.
  double remaining() const;

 private:
  friend class Timers;
  bool ownerGone() const;

  std::shared_ptr<const Clock> m_clock;
  double m_delay;
  int m_iterations;  // <= 0 means forever
  TimerCallback m_callback;
  std::uint64_t m_sequence;
  double m_due;
  double m_pausedRemaining = 0;
  int m_count = 0;
  bool m_cancelled = false;
  bool m_paused = false;
  bool m_done = false;
  bool m_hasOwner = false;
  std::weak_ptr<DisplayObject> m_owner;
};

/// Owns the pending timers; fires them at tick granularity in order of due time.
class Timers {
 public:
  explicit Timers(std::shared_ptr<const Clock> clock) : m_clock(std::move(clock)) {}

  /// Calls `callback` after `delay` ms, `iterations` times (0 or less: forever).
  /// A zero delay fires on the next tick, never inside this call.
  TimerPtr performWithDelay(double delay, TimerCallback callback, int iterations = 1);
  /// The same, cancelled when `owner` is removed from the stage.
  TimerPtr performWithDelay(double delay, TimerCallback callback, int iterations,
                            const std::shared_ptr<DisplayObject>& owner);
  /// Fires every timer that is due and was pending when the call began.
  void fireDue();
  void cancelAll();
  std::size_t pending() const { return m_timers.size(); }

 private:
  std::shared_ptr<const Clock> m_clock;
  std::vector<TimerPtr> m_timers;
  std::uint64_t m_sequence = 0;
};

}  // namespace engine
