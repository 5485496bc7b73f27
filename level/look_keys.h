#pragma once

#include <set>
#include <string>

#include "engine/display/geometry.h"
#include "engine/input/events.h"

namespace zumbo {

/// Looking round the level without a finger: W, A, S and D or the controller's right stick say
/// which way the view goes while they are held, and how far each tick (the camera moves it as
/// a drag of the sky would).
class LookKeys {
 public:
  /// The view's way at full tilt, in screen points a tick.
  static constexpr double kPointsPerTick = 8;

  /// Takes a key that looks round; false for any other.
  bool onKey(const engine::KeyEvent& event);
  void onAxis(const engine::AxisEvent& event);
  /// How far the view looks this tick (right and down positive); (0, 0) when nothing is held.
  engine::Point step() const;
  /// A key that looks round is held or the stick leans, though the ways may cancel out.
  bool isHeld() const { return !m_held.empty() || m_stickX != 0 || m_stickY != 0; }
  /// Forgets what is held (the level stopped listening).
  void release();

 private:
  std::set<std::string> m_held;
  double m_stickX = 0;
  double m_stickY = 0;
};

}  // namespace zumbo
