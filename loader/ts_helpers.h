#pragma once

#include <vector>

#include "engine/display/geometry.h"

namespace loader {

/// The point a − b.
engine::Point ts_Sub(engine::Point a, engine::Point b);
/// The Euclidean distance between two points.
double ts_Distance(engine::Point a, engine::Point b);
/// The integer part of `value`, towards zero; 0 for values that are not finite.
int ts_toInt(double value);
/// The four corners of a w × h rectangle centred on the origin, as x1, y1, ..., x4, y4 for a
/// polygon fixture.
std::vector<double> ts_quadFromSize(double w, double h);

}  // namespace loader
