/*
 * Turns a finger's drag into the strength, read-out and force of a shot. nextStrength carries
 * state from one move to the next in Strength; the other functions depend on their arguments
 * alone.
 */
#include "ball/shot.h"

#include <cmath>
#include <numbers>

namespace zumbo::shot {

namespace {

constexpr double kTurboPerPower = 15;

// Power of a shot, unrounded: 0 at the threshold, 100 at full strength.
double power(double d) {
  return (d - kFireThreshold) * 1.25;
}

// The shot goes the way the finger was dragged, away from the ball.
engine::Point unitDirection(double a) {
  // With the finger to the right, a = 90 gives (1, 0); with a = 0 it gives (0, -1), which is up,
  // as y grows downwards.
  double theta = (a - 90) * 2 * std::numbers::pi / 360;
  return {std::cos(theta), std::sin(theta)};
}

}  // namespace

double rawDistance(double dx, double dy) {
  return std::ceil(std::sqrt(dx * dx + dy * dy));
}

double aimAngle(double dx, double dy) {
  return std::atan2(dy, dx) * 180 / std::numbers::pi + 90;
}

double nextStrength(Strength& s, double raw) {
  if (raw < kMaxStrength && !s.powerCapped) s.scale = raw;
  const char* moved = nullptr;
  if (raw < s.prevVirtualScale) moved = "down";
  if (raw > s.prevVirtualScale) moved = "up";
  s.prevVirtualScale = raw;
  if (moved && s.direction != moved) {
    s.maxVirtualScale = raw;
    s.direction = moved;
  }
  // Once capped at 95, a finger turning back at 110 still gives 95, and at 100 it gives 95 -
  // 10/95, about 94.9. Each further move subtracts again from the stored result.
  double d = s.scale - (s.maxVirtualScale - raw) / kMaxStrength;
  if (d >= kMaxStrength) {
    d = kMaxStrength;
    s.powerCapped = true;
  } else if (d <= 0) {
    d = 0;
  }
  s.scale = d;
  return d;
}

int powerReadout(double d) {
  int p = static_cast<int>(std::floor(power(d)));
  return p < 0 ? 0 : p;
}

// Rounds down before dropping the sign: a = 134.5 reads 44, but a = 44.5 reads 46.
int angleReadout(double a) {
  double fromHorizontal;
  if (a < 0)
    fromHorizontal = a + 90;
  else if (a < 180)
    fromHorizontal = a - 90;
  else
    fromHorizontal = a - 270;
  return static_cast<int>(std::abs(std::floor(fromHorizontal)));
}

std::string readoutText(int power, int angle) {
  return std::to_string(power) + "% / " + std::to_string(angle) + "\u00B0";
}

// Expects d above the threshold, as a lower one gives negative power and reverses the force. At d
// = 95 the strength is 100 / 95 * 500, about 526, so a shot along an axis is cut to 500 while a
// diagonal one, about 372 each way, is not.
engine::Point normalForce(double d, double a) {
  engine::Point u = unitDirection(a);
  double strength = power(d) / kMaxStrength * kForceLimit;
  engine::Point f{strength * u.x, strength * u.y};
  if (std::abs(f.x) > kForceLimit) {
    double k = std::abs(kForceLimit / f.x);
    f = {f.x * k, f.y * k};
  }
  if (std::abs(f.y) > kForceLimit) {
    double k = std::abs(kForceLimit / f.y);
    f = {f.x * k, f.y * k};
  }
  return f;
}

engine::Point turboForce(double d, double a) {
  engine::Point u = unitDirection(a);
  double strength = kTurboPerPower * power(d);
  return {strength * u.x, strength * u.y};
}

}  // namespace zumbo::shot
