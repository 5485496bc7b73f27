#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display/display_object.h"
#include "engine/time/clock.h"
#include "engine/time/easing.h"

namespace engine {

/// What a transition changes and how; unset properties are left alone.
struct TransitionParams {
  double time = 500;  ///< ms
  double delay = 0;   ///< ms before the values start to move
  easing::Easing transition = easing::linear;
  std::optional<double> x, y, rotation, alpha, xScale, yScale;
  std::function<void()> onComplete;  ///< once, when the values reach their ends
};

/// A running change of display properties. Ends without its callback if its object is removed.
class Transition {
 public:
  void cancel() { m_cancelled = true; }
  void pause();
  void resume();
  bool isActive() const { return !m_cancelled && !m_done; }
  bool isPaused() const { return m_paused; }

 private:
  friend class Transitions;
  struct Channel {
    double DisplayObject::*field;
    double target;
    double start = 0;
  };
  std::shared_ptr<const Clock> m_clock;
  std::weak_ptr<DisplayObject> m_target;
  TransitionParams m_params;
  std::vector<Channel> m_channels;
  double m_begin = 0;  // clock time at creation, shifted by pauses
  double m_pausedAt = 0;
  bool m_started = false;
  bool m_cancelled = false;
  bool m_paused = false;
  bool m_done = false;
};

using TransitionPtr = std::shared_ptr<Transition>;

/// Owns the running transitions and moves them each tick.
class Transitions {
 public:
  explicit Transitions(std::shared_ptr<const Clock> clock) : m_clock(std::move(clock)) {}

  /// Moves the object's properties from their values when the delay ends to `params`' values.
  TransitionPtr to(const DisplayObjectPtr& target, TransitionParams params);
  /// Sets the properties to `params`' values now and moves them back to the current ones.
  TransitionPtr from(const DisplayObjectPtr& target, TransitionParams params);
  /// Advances every transition to the clock's time; completion callbacks run here.
  void advance();
  void cancelAll();
  std::size_t running() const { return m_running.size(); }

 private:
  std::shared_ptr<const Clock> m_clock;
  std::vector<TransitionPtr> m_running;
};

}  // namespace engine
