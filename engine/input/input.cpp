/*
 * Queues touches, keys and stick movements as they arrive and hands them to listeners in that same
 * order when dispatchQueued() runs. A touch goes to the object that has its focus, or else to the
 * objects under it from front to back and then to the screen-wide listeners. Along the way it
 * records which kind of device was used last. Start positions and focus are kept per touch id.
 */
#include "engine/input/input.h"

#include <cmath>

namespace engine {

namespace {

// Less than this is a stick's drift or a hand resting on it, not a player turning to it.
constexpr double kDeliberateLean = 0.5;

// Held alone for a shortcut (Alt+Tab, Ctrl+C): no sign the player has turned to the keyboard.
bool isModifier(const std::string& keyName) {
  // Matching the end of the name covers left and right variants alike.
  for (const char* end : {"shift", "ctrl", "alt", "gui"})
    if (keyName.ends_with(end)) return true;
  return false;
}

}  // namespace

ListenerId Input::addTouchListener(TouchListener listener) {
  return m_touchListeners.add(std::move(listener));
}

void Input::removeTouchListener(ListenerId id) {
  m_touchListeners.remove(id);
}

ListenerId Input::addKeyListener(KeyListener listener) {
  return m_keyListeners.add(std::move(listener));
}

void Input::removeKeyListener(ListenerId id) {
  m_keyListeners.remove(id);
}

ListenerId Input::addAxisListener(AxisListener listener) {
  return m_axisListeners.add(std::move(listener));
}

void Input::removeAxisListener(ListenerId id) {
  m_axisListeners.remove(id);
}

void Input::setFocus(const DisplayObjectPtr& object, int touchId) {
  if (object)
    m_focus[touchId] = object;
  else
    m_focus.erase(touchId);
}

DisplayObjectPtr Input::focus(int touchId) const {
  auto it = m_focus.find(touchId);
  if (it == m_focus.end()) return nullptr;
  auto object = it->second.lock();
  // An object taken off the stage may still be held by someone, so being alive is not enough to
  // keep the focus.
  return object && !object->isRemoved() ? object : nullptr;
}

void Input::queueTouch(TouchPhase phase, int id, double x, double y) {
  m_queue.push_back({Queued::Touch, {phase, id, x, y}, {}, {}});
  // Observers are told at once, before any listener sees the event.
  if (m_touchObserver) m_touchObserver(phase, id, x, y);
}

void Input::queueKey(const std::string& keyName, KeyPhase phase) {
  m_queue.push_back({Queued::Key, {}, {keyName, phase}, {}});
  if (m_keyObserver) m_keyObserver(keyName, phase);
}

void Input::queueAxis(const std::string& axisName, double value) {
  m_queue.push_back({Queued::Axis, {}, {}, {axisName, value}});
  if (m_axisObserver) m_axisObserver(axisName, value);
}

void Input::observeQueuedAxes(std::function<void(const std::string&, double)> axes) {
  m_axisObserver = std::move(axes);
}

void Input::observeQueued(std::function<void(TouchPhase, int, double, double)> touches,
                          std::function<void(const std::string&, KeyPhase)> keys) {
  m_touchObserver = std::move(touches);
  m_keyObserver = std::move(keys);
}

std::vector<KeyEvent> Input::dispatchQueued(double now) {
  // The queue is moved out first, so an event queued by a listener waits for the next call and
  // does not disturb this loop.
  auto queue = std::move(m_queue);
  m_queue.clear();
  std::vector<KeyEvent> unhandled;
  for (const auto& q : queue) {
    if (q.kind == Queued::Key) {
      if (!dispatchKey(q.key)) unhandled.push_back(q.key);
      continue;
    }
    if (q.kind == Queued::Axis) {
      // A lean of -0.6 counts as turning to the gamepad; 0.3 does not, though listeners still get
      // it.
      if (std::abs(q.axis.value) >= kDeliberateLean) m_lastDevice = InputDevice::Gamepad;
      m_axisListeners.dispatch(q.axis);
      continue;
    }
    // The zeros are filled in by dispatchTouch(), and the whole batch shares one time.
    dispatchTouch({q.touch.phase, q.touch.id, q.touch.x, q.touch.y, 0, 0, now, nullptr});
  }
  return unhandled;
}

bool Input::dispatchTouch(TouchEvent event) {
  if (event.phase == TouchPhase::Began) {
    m_starts[event.id] = {event.x, event.y};
    m_lastDevice = InputDevice::Touch;
  }
  auto start = m_starts.find(event.id);
  // A touch that began at x = 10 and is now at 50 reports xStart 10. One whose beginning was not
  // seen reports its current position.
  event.xStart = start != m_starts.end() ? start->second.first : event.x;
  event.yStart = start != m_starts.end() ? start->second.second : event.y;
  // Done after the start is copied into the event and before the returns below. The focus is not
  // cleared here; it lasts until setFocus() is given null or the object goes.
  if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Cancelled)
    m_starts.erase(event.id);

  if (auto focused = focus(event.id)) {
    event.target = focused;
    // The focused object's answer is final: an event it does not handle goes to no one else.
    return focused->dispatchTouch(event);
  }
  m_focus.erase(event.id);  // a focus whose object is gone

  std::vector<DisplayObjectPtr> hits;
  m_stage->collectHits({event.x, event.y}, hits);
  for (auto& object : hits) {
    // A handler called earlier in this loop may have removed this object.
    if (object->isRemoved() || !object->hasTouchListeners()) continue;
    event.target = object;
    if (object->dispatchTouch(event)) return true;
  }
  event.target = nullptr;
  return m_touchListeners.dispatchUntilHandled(event);
}

bool Input::dispatchKey(const KeyEvent& event) {
  // Releases and modifiers leave the last device unchanged but still reach the listeners.
  if (event.phase == KeyPhase::Down && !isModifier(event.keyName))
    m_lastDevice =
        event.keyName.starts_with(kPadKeyPrefix) ? InputDevice::Gamepad : InputDevice::Keyboard;
  return m_keyListeners.dispatchUntilHandled(event);
}

}  // namespace engine
