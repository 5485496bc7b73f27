/*
 * Pins the points and lines computed from curves and polygons, with inputs small enough to work
 * out by hand. The same two arcs run through the outline and the path, so the counts hang
 * together: 25 steps a curve need 26 samples.
 */
#include <gtest/gtest.h>

#include "loader/ts_bezier_geometry.h"

using namespace loader;
using engine::Point;

namespace {

const TSCurve kArc{{0, 0}, {0, 30}, {60, 30}, {60, 0}};
// Starts at (60, 0), where `kArc` ends; the path test relies on this join.
const TSCurve kArcBack{{60, 0}, {60, -30}, {120, -30}, {120, 0}};

}  // namespace

TEST(BezierGeometry, PointOnCurveIsTheCubicBlend) {
  Point p = pointOnCurve(kArc.StartPoint, kArc.StartControlPoint, kArc.EndControlPoint,
                         kArc.EndPoint, 0.5);
  // At 0.5 the four points weigh 1, 3, 3 and 1 eighths: x = (3 * 60 + 60) / 8 = 30 and y = (3 * 30
  // + 3 * 30) / 8 = 22.5.
  EXPECT_DOUBLE_EQ(p.x, 30);
  EXPECT_DOUBLE_EQ(p.y, 22.5);
  auto samples = curveSamples(kArc);
  ASSERT_EQ(samples.size(), 26u);
  EXPECT_DOUBLE_EQ(samples.front().x, 0);
  EXPECT_DOUBLE_EQ(samples.back().x, 60);
  EXPECT_DOUBLE_EQ(samples.back().y, 0) << "the last sample is exactly the end point";
}

TEST(BezierGeometry, OutlineHas25PiecesPerCubicCurveAndOnePerStraightOne) {
  EXPECT_EQ(outlineSegments({kArc, kArcBack}, false).size(), 50u);
  auto straight = outlineSegments({kArc, kArcBack}, true);
  ASSERT_EQ(straight.size(), 2u);
  EXPECT_DOUBLE_EQ(straight[1].first.x, 60);
  EXPECT_DOUBLE_EQ(straight[1].second.x, 120);
}

TEST(BezierGeometry, PathPointsShareTheJoinOfTwoCurvesOnce) {
  auto cubic = constructPathPoints({kArc, kArcBack}, false);
  // Two times 26 samples, less the join counted once.
  ASSERT_EQ(cubic.size(), 51u);
  EXPECT_DOUBLE_EQ(cubic[25].x, 60) << "the join";
  EXPECT_NE(cubic[24].x, 60);
  EXPECT_DOUBLE_EQ(cubic.back().x, 120);

  // Straight curves use only their end points, so the control points stay empty. Three lines give
  // four points, and the path is not closed back to (0, 0).
  TSCurve a{{0, 0}, {}, {}, {10, 0}}, b{{10, 0}, {}, {}, {10, 10}}, c{{10, 10}, {}, {}, {0, 10}};
  auto straight = constructPathPoints({a, b, c}, true);
  ASSERT_EQ(straight.size(), 4u);
  EXPECT_DOUBLE_EQ(straight[3].x, 0);
  EXPECT_DOUBLE_EQ(straight[3].y, 10);
  EXPECT_TRUE(constructPathPoints({}, true).empty());
}

TEST(BezierGeometry, ScanlineFillOfATriangleStopsBeforeItsLowestY) {
  auto lines = scanlineFill({{0, 0}, {10, 0}, {0, 10}});
  ASSERT_EQ(lines.size(), 10u) << "y = 0 to 9; none at y = 10";
  EXPECT_DOUBLE_EQ(lines[0].first.x, 0);
  EXPECT_DOUBLE_EQ(lines[0].second.x, 10);
  EXPECT_DOUBLE_EQ(lines[0].first.y, 0);
  EXPECT_DOUBLE_EQ(lines[9].first.y, 9);
  // The slanted edge runs along x = 10 - y, so the line at y = 5 ends at 5.
  EXPECT_DOUBLE_EQ(lines[5].second.x, 5);
}

TEST(BezierGeometry, ScanlineFillRefusesPolygonsThatWouldNeverFinish) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_TRUE(scanlineFill({{0, 0}, {10, 0}, {0, inf}}).empty());
  EXPECT_TRUE(scanlineFill({{0, 0}, {10, 0}, {0, std::nan("")}}).empty());
  // A finite height is refused too: with one line per unit of y it would take 1e12 lines.
  EXPECT_TRUE(scanlineFill({{0, 0}, {10, 0}, {0, 1e12}}).empty());
  EXPECT_TRUE(scanlineFill({}).empty());
}
