/*
 * Each curve scales delta by a function of t / tMax. The linear and quadratic ones neither clamp t
 * nor accept a tMax of 0; the exponential ones return an end value before dividing.
 */
#include "engine/time/easing.h"

#include <cmath>

namespace engine::easing {

double linear(double t, double tMax, double start, double delta) {
  return start + delta * (t / tMax);
}

double inQuad(double t, double tMax, double start, double delta) {
  t /= tMax;
  return start + delta * t * t;
}

double outQuad(double t, double tMax, double start, double delta) {
  t /= tMax;
  return start - delta * t * (t - 2);
}

double inOutQuad(double t, double tMax, double start, double delta) {
  t /= tMax / 2;
  // With start 0, delta 100 and tMax 10, t = 2.5 becomes 0.5 and gives 12.5.
  if (t < 1) return start + delta / 2 * t * t;
  t -= 1;
  return start - delta / 2 * (t * (t - 2) - 1);
}

// The exponential curves are pinned to their ends, so a transition finishes exactly.
double inExpo(double t, double tMax, double start, double delta) {
  // Without this, t = 0 would give start + delta / 1024.
  if (t <= 0) return start;
  if (t >= tMax) return start + delta;
  return start + delta * std::pow(2, 10 * (t / tMax - 1));
}

double outExpo(double t, double tMax, double start, double delta) {
  if (t <= 0) return start;
  if (t >= tMax) return start + delta;
  return start + delta * (1 - std::pow(2, -10 * t / tMax));
}

}  // namespace engine::easing
