#pragma once

#include <memory>
#include <string>

namespace engine {

class DisplayObject;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
  TouchPhase phase;
  int id;         ///< 0 for the mouse, further ids for fingers
  double x, y;    ///< content points
  double xStart;  ///< where this touch began
  double yStart;
  double time;  ///< the clock's ms
  /// The object receiving the event; null for screen-wide listeners.
  std::shared_ptr<DisplayObject> target;
};

enum class KeyPhase { Down, Up };

struct KeyEvent {
  std::string keyName;  ///< "back" for Escape and the platform back key
  KeyPhase phase;
};

}  // namespace engine
