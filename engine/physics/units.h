#pragma once

#include <box2d/b2_math.h>

#include <cmath>
#include <numbers>

#include "engine/display/geometry.h"

// The game works in points and degrees; Box2D in metres and radians. Both keep y downward, so
// an angle that grows turns clockwise on screen in each and no sign changes at the boundary.
namespace engine::units {

inline constexpr double kPointsPerMetre = 30;

inline float toMetres(double points) {
  return static_cast<float>(points / kPointsPerMetre);
}
inline double toPoints(float metres) {
  return metres * kPointsPerMetre;
}
inline b2Vec2 toMetres(Point p) {
  return {toMetres(p.x), toMetres(p.y)};
}
inline Point toPoints(const b2Vec2& v) {
  return {toPoints(v.x), toPoints(v.y)};
}

inline float toRadians(double degrees) {
  return static_cast<float>(degrees * std::numbers::pi / 180);
}
inline double toDegrees(float radians) {
  return radians * 180 / std::numbers::pi;
}

// What the game hands over must be finite and within ±1e7 (points, points per second,
// newtons, ...): Box2D's float arithmetic turns larger values into infinities and NaNs.
inline constexpr double kLargestUsable = 1e7;

inline bool isUsable(double v) {
  return std::isfinite(v) && std::abs(v) <= kLargestUsable;
}
inline bool isUsable(Point p) {
  return isUsable(p.x) && isUsable(p.y);
}

}  // namespace engine::units
