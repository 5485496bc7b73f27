#include "ball/key_aim.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zumbo {

namespace {

constexpr int kRepeatAfterTicks = 8;
constexpr int kFastAfterTicks = 30;
constexpr int kFastSteps = 3;

}  // namespace

void KeyAim::turn(int degrees) {
  angle = ((angle + degrees) % 360 + 360) % 360;
}

void KeyAim::stretch(int points) {
  length = std::clamp(length + points, kShortest, kLongest);
}

// The same arithmetic as a drag's finger point, so the two meet bit for bit.
engine::Point KeyAim::offset() const {
  double radians = angle * std::numbers::pi / 180;
  return {length * std::cos(radians), length * std::sin(radians)};
}

int heldKeySteps(int ticks) {
  if (ticks <= kRepeatAfterTicks) return 0;
  return ticks <= kFastAfterTicks ? 1 : kFastSteps;
}

}  // namespace zumbo
