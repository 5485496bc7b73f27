#pragma once

#include <vector>

#include "engine/display/geometry.h"

namespace loader {

/// One curve of a bezier record: a cubic curve, or the straight segment from start to end.
struct TSCurve {
  engine::Point StartPoint;
  engine::Point StartControlPoint;
  engine::Point EndControlPoint;
  engine::Point EndPoint;
};

/// A straight piece from `first` to `second`.
struct TSSegment {
  engine::Point first;
  engine::Point second;
};

/// Every cubic curve is sampled at t = k / 25, k = 0..25, for drawing, bodies and paths alike.
inline constexpr int kCurveSamples = 26;

/// The cubic Bézier point u³·P0 + 3·t·u²·P1 + 3·t²·u·P2 + t³·P3 with u = 1 − t.
engine::Point pointOnCurve(engine::Point start, engine::Point startControl,
                           engine::Point endControl, engine::Point end, double t);
/// The 26 samples of one curve, from its start point to its end point.
std::vector<engine::Point> curveSamples(const TSCurve& curve);
/// The outline: 25 pieces per cubic curve, or one start-to-end piece per curve when `isLine`.
std::vector<TSSegment> outlineSegments(const std::vector<TSCurve>& curves, bool isLine);
/// The horizontal lines of a scanline fill, one pair of edge crossings per line; exact for
/// convex polygons. Empty (with a trace) for a polygon that is not finite or absurdly tall.
std::vector<TSSegment> scanlineFill(const std::vector<engine::Point>& polygon);
/// The points of a path along the curves; a point shared by two curves occurs once.
std::vector<engine::Point> constructPathPoints(const std::vector<TSCurve>& curves, bool isLine);

}  // namespace loader
