/*
 * Moves numeric fields of display objects over time, by the clock. Starting a transition turns
 * each property that is set into a channel, a field and its end value; advance later fills in the
 * start values and writes the fields. Objects are held weakly, so a transition doesn't keep its
 * target alive. Finished and cancelled ones stay listed until advance ends.
 */
#include "engine/time/transitions.h"

#include <algorithm>

namespace engine {

namespace {

struct Property {
  std::optional<double> TransitionParams::*param;
  double DisplayObject::*field;
};

constexpr Property kProperties[] = {
    {&TransitionParams::x, &DisplayObject::x},
    {&TransitionParams::y, &DisplayObject::y},
    {&TransitionParams::rotation, &DisplayObject::rotation},
    {&TransitionParams::alpha, &DisplayObject::alpha},
    {&TransitionParams::xScale, &DisplayObject::xScale},
    {&TransitionParams::yScale, &DisplayObject::yScale},
};

}  // namespace

void Transition::pause() {
  if (m_paused || !isActive()) return;
  m_paused = true;
  m_pausedAt = m_clock->ms();
}

void Transition::resume() {
  if (!m_paused) return;
  m_paused = false;
  // Begun at 0, paused at 200 and resumed at 500, it now begins at 300, so elapsed time goes on
  // from 200.
  m_begin += m_clock->ms() - m_pausedAt;
}

TransitionPtr Transitions::to(const DisplayObjectPtr& target, TransitionParams params) {
  auto t = std::make_shared<Transition>();
  t->m_clock = m_clock;
  t->m_target = target;
  t->m_begin = m_clock->ms();
  for (const auto& p : kProperties)
    if (params.*p.param) t->m_channels.push_back({p.field, *(params.*p.param)});
  t->m_params = std::move(params);
  // The caller still gets a handle, already cancelled; the next advance drops it.
  if (!target || target->isRemoved()) t->m_cancelled = true;
  m_running.push_back(t);
  return t;
}

TransitionPtr Transitions::from(const DisplayObjectPtr& target, TransitionParams params) {
  if (target) {
    for (const auto& p : kProperties) {
      if (!(params.*p.param)) continue;
      double now = (*target).*p.field;
      (*target).*p.field = *(params.*p.param);
      // Swaps the two values: with x at 10 and 50 asked for, the object jumps to 50 and the
      // transition ends at 10.
      params.*p.param = now;
    }
  }
  return to(target, std::move(params));
}

void Transitions::advance() {
  double now = m_clock->ms();
  // Completion callbacks may start transitions, which would invalidate a loop over m_running; new
  // ones wait for the next call.
  auto snapshot = m_running;
  for (const auto& t : snapshot) {
    if (!t->isActive() || t->m_paused) continue;
    auto target = t->m_target.lock();
    if (!target || target->isRemoved()) {
      t->m_cancelled = true;
      continue;
    }
    double elapsed = now - t->m_begin - t->m_params.delay;
    if (elapsed < 0) continue;
    // Start values are read only once the delay is over, so changes made to the object during it
    // count.
    if (!t->m_started) {
      t->m_started = true;
      for (auto& c : t->m_channels) c.start = (*target).*c.field;
    }
    double duration = t->m_params.time;
    // The last step writes the exact end values, and a duration of 0 never reaches the easing
    // function.
    bool finished = elapsed >= duration;
    for (const auto& c : t->m_channels)
      (*target).*c.field =
          finished ? c.target
                   : t->m_params.transition(elapsed, duration, c.start, c.target - c.start);
    if (!finished) continue;
    t->m_done = true;
    if (auto done = std::move(t->m_params.onComplete)) done();
  }
  std::erase_if(m_running, [](const TransitionPtr& t) {
    if (t->isActive()) return false;
    t->m_params.onComplete = nullptr;
    return true;
  });
}

void Transitions::cancelAll() {
  for (auto& t : m_running) {
    t->cancel();
    t->m_params.onComplete = nullptr;
  }
  m_running.clear();
}

}  // namespace engine
