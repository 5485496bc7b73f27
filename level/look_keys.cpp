/*
 * Turns held keys and the right stick's lean into one step of the view. The event handlers only
 * record what is held; step adds it up when asked, so keys and stick combine, and opposite keys
 * cancel out.
 */
#include "level/look_keys.h"

#include <algorithm>
#include <cmath>

namespace zumbo {

namespace {

// As the aiming stick's: sticks seldom centre exactly.
constexpr double kStickDeadZone = 0.25;

// A key's way along x and y.
engine::Point keyWay(const std::string& keyName) {
  if (keyName == "a") return {-1, 0};
  if (keyName == "d") return {1, 0};
  if (keyName == "w") return {0, -1};
  if (keyName == "s") return {0, 1};
  return {0, 0};
}

}  // namespace

bool LookKeys::onKey(const engine::KeyEvent& event) {
  engine::Point way = keyWay(event.keyName);
  if (way.x == 0 && way.y == 0) return false;
  // A set holds a repeated press once, so one release is enough to end it.
  if (event.phase == engine::KeyPhase::Down)
    m_held.insert(event.keyName);
  else
    m_held.erase(event.keyName);
  return true;
}

void LookKeys::onAxis(const engine::AxisEvent& event) {
  double value = std::abs(event.value) < kStickDeadZone ? 0 : event.value;
  if (event.axisName == "rightx") m_stickX = value;
  if (event.axisName == "righty") m_stickY = value;
}

engine::Point LookKeys::step() const {
  engine::Point way{m_stickX, m_stickY};
  for (const auto& key : m_held) {
    way.x += keyWay(key).x;
    way.y += keyWay(key).y;
  }
  // D with the stick at 0.5 adds up to 1.5, clamped to 1, and so gives 8 points, no faster than D
  // alone.
  return {std::clamp(way.x, -1.0, 1.0) * kPointsPerTick,
          std::clamp(way.y, -1.0, 1.0) * kPointsPerTick};
}

void LookKeys::release() {
  m_held.clear();
  m_stickX = m_stickY = 0;
}

}  // namespace zumbo
