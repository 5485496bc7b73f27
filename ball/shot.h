#pragma once

#include <string>

#include "engine/display/geometry.h"

namespace zumbo::shot {

/// The strongest shot strength; the finger's distance from the ball counts up to it.
inline constexpr double kMaxStrength = 95;
/// A gesture must end above this strength to fire.
inline constexpr double kFireThreshold = 15;
/// Largest component of a normal shot's force.
inline constexpr double kForceLimit = 500;

/// The shot-strength state of one aiming gesture, kept on the ball.
struct Strength {
  double scale = 0;
  double prevVirtualScale = 0;
  double maxVirtualScale = 0;
  /// "up" (away from the ball) or "down" (closer); kept between gestures.
  std::string direction;
  /// The strength has reached its maximum during this gesture.
  bool powerCapped = false;

  /// Forgets the gesture's distances (the direction stays).
  void reset() { scale = prevVirtualScale = maxVirtualScale = 0; }
};

/// The finger's distance from the ball, rounded up to a whole number.
double rawDistance(double dx, double dy);
/// The aim angle in degrees: 0 with the finger straight above the ball, 90 to its right,
/// 180 below, 270 to its left (−90 up to 270).
double aimAngle(double dx, double dy);
/// The strength d after the finger moved to distance `raw`: it follows the finger up to 95,
/// then locks there and gives back only slowly.
double nextStrength(Strength& s, double raw);

/// The power read-out in per cent, 0 to 100.
int powerReadout(double d);
/// The read-out angle between the aiming line and the horizontal, in whole degrees.
int angleReadout(double a);
/// "57% / 32°".
std::string readoutText(int power, int angle);

/// The force of a normal shot of strength d at aim angle a; no component above 500 and the
/// direction kept.
engine::Point normalForce(double d, double a);
/// The force of a turbo shot: 15 per unit of power in the aim's direction, unlimited.
engine::Point turboForce(double d, double a);

}  // namespace zumbo::shot
