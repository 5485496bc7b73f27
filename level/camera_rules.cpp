/*
 * Holds the level group's position within the world's edges, one axis at a time.
 */
#include "level/camera_rules.h"

#include <algorithm>

namespace zumbo {

double cameraAxis(double offset, double target, double world, double screen) {
  double d = offset - target;
  if (-d <= 0) return 0;
  if (-d >= world - screen) return screen - world;
  return d;
}

double dragAxis(double startGroup, double fingerBack, double world, double screen) {
  double p = startGroup - fingerBack * kDragFactor;
  // The `min` keeps the lower bound from exceeding 0 when the world is narrower than the screen.
  return std::clamp(p, std::min(0.0, screen - world), 0.0);
}

}  // namespace zumbo
