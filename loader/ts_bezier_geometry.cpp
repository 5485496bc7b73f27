/*
 * Turns curves and polygons into the straight pieces and points used for drawing, bodies and
 * paths. Cubic curves all pass through curveSamples, so an outline and a path made from the same
 * curve share their points. Filling works separately: it checks the polygon, then cuts it into
 * horizontal rows and pairs the edge crossings of each row.
 */
#include "loader/ts_bezier_geometry.h"

#include <cmath>
#include <optional>

#include "engine/system/print_debug.h"

namespace loader {

using engine::Point;

namespace {

// A level is a few screens tall; far more scanlines than this only come from a broken file
// and would stall the load.
constexpr double kMaxFillHeight = 100000;

// Dividing by one less than the sample count makes the last sample land exactly on t = 1; k = 5
// gives 0.2.
double sampleParameter(int k) {
  return static_cast<double>(k) / (kCurveSamples - 1);
}

// The crossing of the scanline at y with the edge from j to i, if the edge spans y.
std::optional<double> edgeCrossing(Point j, Point i, double y) {
  // The lower end counts and the upper does not, so a corner between two rising edges is met once,
  // and a horizontal edge never reaches the division. From (0, 0) to (10, 4), the row y = 2
  // crosses at x = 5.
  if (j.y < i.y && j.y <= y && y < i.y)
    return std::floor((y - j.y) * (i.x - j.x) / (i.y - j.y) + j.x);
  if (i.y < j.y && i.y <= y && y < j.y)
    return std::floor((y - i.y) * (j.x - i.x) / (j.y - i.y) + i.x);
  return std::nullopt;
}

void appendScanline(const std::vector<Point>& polygon, double y, std::vector<TSSegment>& out) {
  std::vector<double> crossings;
  std::size_t n = polygon.size();
  // The closing edge first, then each point to the next; crossings stay in this order.
  for (std::size_t k = 0; k < n; ++k) {
    Point j = polygon[k == 0 ? n - 1 : k - 1];
    Point i = polygon[k];
    if (auto x = edgeCrossing(j, i, y)) crossings.push_back(*x);
  }
  // Crossings are taken two by two, and an odd one left over draws nothing. A square from (0, 0)
  // to (10, 10) gives 0 and 10 at y = 5, hence one line across.
  for (std::size_t k = 0; k + 1 < crossings.size(); k += 2)
    out.push_back({{crossings[k], y}, {crossings[k + 1], y}});
}

}  // namespace

Point pointOnCurve(Point start, Point startControl, Point endControl, Point end, double t) {
  double u = 1 - t;
  // The four weights add up to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
  double a = u * u * u, b = 3 * t * u * u, c = 3 * t * t * u, d = t * t * t;
  return {a * start.x + b * startControl.x + c * endControl.x + d * end.x,
          a * start.y + b * startControl.y + c * endControl.y + d * end.y};
}

std::vector<Point> curveSamples(const TSCurve& curve) {
  std::vector<Point> samples;
  samples.reserve(kCurveSamples);
  for (int k = 0; k < kCurveSamples; ++k)
    samples.push_back(pointOnCurve(curve.StartPoint, curve.StartControlPoint, curve.EndControlPoint,
                                   curve.EndPoint, sampleParameter(k)));
  return samples;
}

std::vector<TSSegment> outlineSegments(const std::vector<TSCurve>& curves, bool isLine) {
  std::vector<TSSegment> segments;
  for (const TSCurve& curve : curves) {
    if (isLine) {
      segments.push_back({curve.StartPoint, curve.EndPoint});
      continue;
    }
    auto samples = curveSamples(curve);
    for (std::size_t k = 0; k + 1 < samples.size(); ++k)
      segments.push_back({samples[k], samples[k + 1]});
  }
  return segments;
}

std::vector<TSSegment> scanlineFill(const std::vector<Point>& polygon) {
  if (polygon.empty()) return {};
  double ymin = polygon.front().y, ymax = polygon.front().y;
  for (Point p : polygon) {
    // This must come before the row loop: an infinite bound would keep it from ending, and
    // comparisons with NaN would not reveal the bad point.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
      engine::print_debug::print_d("tile polygon with a coordinate that is not finite: not filled");
      return {};
    }
    ymin = std::min(ymin, p.y);
    ymax = std::max(ymax, p.y);
  }
  if (ymax - ymin > kMaxFillHeight) {
    engine::print_debug::print_d("tile polygon too tall to fill: not filled");
    return {};
  }
  std::vector<TSSegment> lines;
  // Rows start at the lowest y and keep its fraction, as in 0.5, 1.5, 2.5. A row exactly at the
  // highest y finds no crossings, because edges exclude their upper end.
  for (double y = ymin; y <= ymax; y += 1) appendScanline(polygon, y, lines);
  return lines;
}

std::vector<Point> constructPathPoints(const std::vector<TSCurve>& curves, bool isLine) {
  std::vector<Point> points;
  for (const TSCurve& curve : curves) {
    if (isLine) {
      points.push_back(curve.StartPoint);
      continue;
    }
    auto samples = curveSamples(curve);
    // The last sample is left out because the next curve is expected to start there. Two cubic
    // curves give 25 + 25 points plus the final end, 51 in all.
    points.insert(points.end(), samples.begin(), samples.end() - 1);
  }
  if (curves.empty()) return points;
  // The last curve also contributes its end.
  const TSCurve& last = curves.back();
  points.push_back(isLine ? last.EndPoint : curveSamples(last).back());
  return points;
}

}  // namespace loader
