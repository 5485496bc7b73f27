#include "loader/ts_helpers.h"

#include <cmath>
#include <limits>

#include "engine/physics/fixture_builder.h"

namespace loader {

engine::Point ts_Sub(engine::Point a, engine::Point b) {
  return {a.x - b.x, a.y - b.y};
}

double ts_Distance(engine::Point a, engine::Point b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

int ts_toInt(double value) {
  // Level files may hold any number; a screen index out of int range is meaningless anyway.
  if (!std::isfinite(value)) return 0;
  double t = std::trunc(value);
  if (t >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (t <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(t);
}

std::vector<double> ts_quadFromSize(double w, double h) {
  return engine::PolygonShape::box(w, h).points;
}

}  // namespace loader
