/*
 * Measures, draws and hit-tests simple vector shapes. Points stay in local coordinates, and the
 * canvas receives them together with the parent's transform times the shape's own. Fills are drawn
 * before outlines, so the outline lies on top. Circle has its own hit test, while the other shapes
 * use their bounding box.
 */
#include "engine/display/shapes.h"

#include <cmath>

#include "engine/render/canvas.h"

namespace engine {

namespace {

std::vector<Point> circlePoints(double radius, const Affine& m) {
  // Enough segments that the outline stays smooth at the drawn size.
  double scale = std::sqrt(std::abs(m.a * m.d - m.b * m.c));
  // The root of the determinant is the geometric mean of the two scales: 2 and 8 give 4, so radius
  // 10 gets 40 segments. Tiny circles keep 12 and huge ones stop at 96.
  int segments = std::clamp(static_cast<int>(radius * scale), 12, 96);
  std::vector<Point> pts;
  pts.reserve(segments);
  for (int i = 0; i < segments; ++i) {
    // The last point stops one step short of the full turn; the closed outline joins it to the
    // first.
    double t = 2 * M_PI * i / segments;
    pts.push_back({radius * std::cos(t), radius * std::sin(t)});
  }
  return pts;
}

}  // namespace

// The reference point is left alone, so one set to an edge earlier keeps its old local
// coordinates.
void RectShape::resize(double width, double height) {
  m_width = width;
  m_height = height;
}

Bounds RectShape::localBounds() const {
  return {-m_width / 2, -m_height / 2, m_width / 2, m_height / 2};
}

void RectShape::draw(Canvas& canvas, const Affine& parent, float parentAlpha) const {
  if (!isVisible) return;
  Affine m = parent * localTransform();
  float a = parentAlpha * static_cast<float>(alpha);
  Bounds b = localBounds();
  // Listed around the perimeter, so the closed outline does not cross itself.
  Point corners[4] = {{b.xMin, b.yMin}, {b.xMax, b.yMin}, {b.xMax, b.yMax}, {b.xMin, b.yMax}};
  canvas.fillConvex(corners, m, fillColor, a, blendMode);
  if (strokeWidth > 0)
    canvas.strokePolyline(corners, true, strokeWidth, m, strokeColor, a, blendMode);
}

Bounds Circle::localBounds() const {
  return {-m_radius, -m_radius, m_radius, m_radius};
}

void Circle::collectHits(Point content, std::vector<DisplayObjectPtr>& hits) {
  if (!canBeHit()) return;
  Point p = contentToLocal(content);
  // Squares avoid a root, and the rim counts: (3, 4) hits a radius of 5, but the box corner (5, 5)
  // does not.
  if (p.x * p.x + p.y * p.y <= m_radius * m_radius) hits.push_back(shared_from_this());
}

void Circle::draw(Canvas& canvas, const Affine& parent, float parentAlpha) const {
  if (!isVisible) return;
  Affine m = parent * localTransform();
  float a = parentAlpha * static_cast<float>(alpha);
  auto pts = circlePoints(m_radius, m);
  canvas.fillConvex(pts, m, fillColor, a, blendMode);
  if (strokeWidth > 0) canvas.strokePolyline(pts, true, strokeWidth, m, strokeColor, a, blendMode);
}

Line::Line(Point first, Point second) : m_origin(first) {
  // From (10, 20) to (30, 50), the line sits at (10, 20) with points (0, 0) and (20, 30).
  x = first.x;
  y = first.y;
  m_points = {{0, 0}, {second.x - first.x, second.y - first.y}};
}

void Line::append(Point next) {
  // Relative to the first point at creation, not to the current x and y, so moving the line does
  // not distort later points.
  m_points.push_back({next.x - m_origin.x, next.y - m_origin.y});
}

Bounds Line::localBounds() const {
  // Stroke width is not included, so a horizontal line has zero height.
  Bounds b;
  for (Point p : m_points) b.add(p);
  return b;
}

void Line::draw(Canvas& canvas, const Affine& parent, float parentAlpha) const {
  if (!isVisible) return;
  canvas.strokePolyline(m_points, false, width, parent * localTransform(), color,
                        parentAlpha * static_cast<float>(alpha), blendMode);
}

Bounds Polygon::localBounds() const {
  // Without points the bounds stay empty and contain nothing.
  Bounds b;
  for (Point p : m_points) b.add(p);
  return b;
}

void Polygon::draw(Canvas& canvas, const Affine& parent, float parentAlpha) const {
  if (!isVisible) return;
  canvas.fillConvex(m_points, parent * localTransform(), fillColor,
                    parentAlpha * static_cast<float>(alpha), blendMode);
}

}  // namespace engine
