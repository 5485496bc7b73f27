#pragma once

#include <string>

namespace zumbo {

/// The power-ups, numbered as their toolbar slots (1 to 4); None is the plain ball.
enum class PowerUpKind { None = 0, Sticky = 1, Stop = 2, Turbo = 3, Bomb = 4 };

/// The name a shot's mode is logged under: "normal", "sticky", "stop", "kamikaze" (turbo, as
/// recorded replays' logs spell it) or "bomb".
std::string modeLogName(PowerUpKind kind);

/// The running level's numbers and rules, apart from any ball, button or body: the ball and
/// the teleport report what happened, the console shows it. One per game; a level starts it.
struct LevelRun {
  /// The power-up the next shot or hit uses; None outside a level.
  PowerUpKind powerUp = PowerUpKind::None;
  /// The aim is on show: the pause button waits until the finger lets go.
  bool aimShown = false;
};

}  // namespace zumbo
