#pragma once

#include "engine/display/geometry.h"

namespace zumbo {

/// The aim that keys and a controller set: a drag from the ball of `length` points at `angle`
/// whole degrees (0 to the right, 90 down). The lengths are whole points and a half, so the drag
/// the game rounds up is the whole point above; the longest stays short of the 95 that the drag
/// rules reach only by working up to them.
struct KeyAim {
  static constexpr int kStartAngle = 315;  // up and to the right
  static constexpr double kShortest = 15.5;
  static constexpr double kLongest = 93.5;
  static constexpr double kStartLength = 50.5;

  int angle = kStartAngle;
  double length = kStartLength;

  /// Turns by `degrees` (clockwise when positive), kept from 0 to 359.
  void turn(int degrees);
  /// Lengthens by `points`, kept from the shortest to the longest.
  void stretch(int points);
  /// Where the finger of this drag lies from the ball's centre.
  engine::Point offset() const;
};

/// The steps a key held for `ticks` ticks takes in its tick: none until it has been held a
/// quarter of a second (its press took one), then one a tick, then three.
int heldKeySteps(int ticks);

}  // namespace zumbo
