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
  /// "back" for Escape and the platform back key; a game controller's buttons are "pad_" and
  /// SDL's name of the button ("pad_a", "pad_start", "pad_dpup").
  std::string keyName;
  KeyPhase phase;
};

/// The prefix of a game controller button's key name.
inline constexpr const char* kPadKeyPrefix = "pad_";

/// The kind of device a player pressed last, which the prompts on the screen name.
enum class InputDevice { Touch, Keyboard, Gamepad };

/// A game controller's stick or trigger moved: "leftx", "lefty", "rightx", "righty",
/// "lefttrigger", "righttrigger" (SDL's names), from -1 (left, up) to 1; triggers 0 to 1.
struct AxisEvent {
  std::string axisName;
  double value;
};

}  // namespace engine
