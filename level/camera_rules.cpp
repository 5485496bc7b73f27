/*
 * Limits the level group's position on one axis, for following and for dragging.
 */
#include "level/camera_rules.h"

namespace zumbo {

double cameraAxis(double offset, double target, double world, double screen) {
  double d = offset - target;
  if (-d <= 0) return 0;
  if (-d >= world - screen) return screen - world;
  return d;
}

double dragAxis(double startGroup, double fingerBack, double world, double screen) {
  double p = startGroup - fingerBack * kDragFactor;
  // World 1000 and screen 480 give -568, which is 48 past the edge at -520.
  double farEdge = -kDragMargin - world + screen;
  if (farEdge < p && p < kDragMargin) return p;
  if (p > 0) return kDragMargin;
  return farEdge;
}

}  // namespace zumbo
