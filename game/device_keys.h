#pragma once

#include <string>

namespace zumbo {

/// What a key or a game controller button does in a level.
enum class PlayKey {
  None,
  TurnLeft,   ///< the aim turns anticlockwise
  TurnRight,  ///< the aim turns clockwise
  Stronger,
  Weaker,
  Shoot,  ///< also the stop power-up's tap on the flying ball
  PowerUp,
  Pause,
  Restart,
};

/// What a key or a game controller button does on a screen or a dialog.
enum class MenuKey { None, Left, Right, Up, Down, Next, Previous, Press, Back };

/// The keyboard and the controller, side by side: arrows or the left stick and the D-pad aim;
/// Space, Return or A shoot; 1 to 4 or X, Y and the shoulders pick the power-ups; Escape, P or
/// Start pause; R or the controller's Back restarts.
PlayKey playKey(const std::string& keyName);
/// The power-up slot (1 sticky, 2 stop, 3 turbo, 4 bomb) of a `PlayKey::PowerUp` key; else 0.
int powerUpSlot(const std::string& keyName);
/// Arrows or the D-pad move the focus, Tab the next (Shift+Tab: the previous is the caller's),
/// Return, Space or A press, Escape or B go back.
MenuKey menuKey(const std::string& keyName);
/// The keys that go back as the phone's back key did: Escape ("back") and the controller's B.
bool isBackKey(const std::string& keyName);
/// A game controller's button rather than a key of the keyboard.
bool isPadKey(const std::string& keyName);

}  // namespace zumbo
