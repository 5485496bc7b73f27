#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/display/group.h"
#include "engine/input/events.h"

namespace engine {

/// Gathers touches, keys and controller axes between ticks and dispatches them at the tick's start.
class Input {
 public:
  using TouchListener = ListenerList<TouchEvent, bool>::Listener;
  using KeyListener = ListenerList<KeyEvent, bool>::Listener;
  using AxisListener = ListenerList<AxisEvent>::Listener;

  explicit Input(std::shared_ptr<Group> stage) : m_stage(std::move(stage)) {}

  /// A screen-wide listener, called after every object under the touch declined it.
  ListenerId addTouchListener(TouchListener listener);
  void removeTouchListener(ListenerId id);
  /// Key listeners run in order until one reports the key handled.
  ListenerId addKeyListener(KeyListener listener);
  void removeKeyListener(ListenerId id);
  /// Every axis listener hears every axis event.
  ListenerId addAxisListener(AxisListener listener);
  void removeAxisListener(ListenerId id);
  /// Sends every later event of `touchId` to `object` alone; null releases it.
  void setFocus(const DisplayObjectPtr& object, int touchId);
  DisplayObjectPtr focus(int touchId) const;

  void queueTouch(TouchPhase phase, int id, double x, double y);
  void queueKey(const std::string& keyName, KeyPhase phase);
  void queueAxis(const std::string& axisName, double value);
  /// Tells `touches` and `keys` of every event as it is queued (a recorder of the player's
  /// input); empty functions stop telling.
  void observeQueued(std::function<void(TouchPhase, int id, double x, double y)> touches,
                     std::function<void(const std::string& keyName, KeyPhase)> keys);
  /// Tells `axes` of every axis event as it is queued; an empty function stops telling.
  void observeQueuedAxes(std::function<void(const std::string& axisName, double value)> axes);
  /// Dispatches what was queued; returns the key events that nobody handled.
  std::vector<KeyEvent> dispatchQueued(double now);

  /// Dispatches one touch at once: the focus, else the objects under it front to back,
  /// else the screen-wide listeners. True when someone handled it.
  bool dispatchTouch(TouchEvent event);
  bool dispatchKey(const KeyEvent& event);

  /// The device of the latest press dispatched: a touch (or the mouse's button), a key that
  /// is not a lone Shift, Ctrl, Alt or GUI, a controller's button or a stick leant well over.
  /// A touch before any.
  InputDevice lastDevice() const { return m_lastDevice; }

 private:
  struct QueuedTouch {
    TouchPhase phase;
    int id;
    double x, y;
  };
  struct Queued {
    enum { Touch, Key, Axis } kind;
    QueuedTouch touch;
    KeyEvent key;
    AxisEvent axis;
  };

  std::shared_ptr<Group> m_stage;
  ListenerList<TouchEvent, bool> m_touchListeners;
  ListenerList<KeyEvent, bool> m_keyListeners;
  ListenerList<AxisEvent> m_axisListeners;
  std::map<int, std::weak_ptr<DisplayObject>> m_focus;
  std::map<int, std::pair<double, double>> m_starts;
  std::vector<Queued> m_queue;
  std::function<void(TouchPhase, int, double, double)> m_touchObserver;
  std::function<void(const std::string&, KeyPhase)> m_keyObserver;
  std::function<void(const std::string&, double)> m_axisObserver;
  InputDevice m_lastDevice = InputDevice::Touch;
};

}  // namespace engine
