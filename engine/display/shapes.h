#pragma once

#include <memory>
#include <vector>

#include "engine/display/display_object.h"

namespace engine {

/// A filled rectangle centred on its local origin, with an optional outline.
class RectShape : public DisplayObject {
 public:
  RectShape(double width, double height) : m_width(width), m_height(height) {}
  Color fillColor{1, 1, 1, 1};
  Color strokeColor{1, 1, 1, 1};
  double strokeWidth = 0;

  void resize(double width, double height);
  Bounds localBounds() const override;
  void draw(Canvas& canvas, const Affine& parent, float parentAlpha) const override;

 private:
  double m_width;
  double m_height;
};

/// A filled circle centred on its local origin, with an optional outline.
class Circle : public DisplayObject {
 public:
  explicit Circle(double radius) : m_radius(radius) {}
  Color fillColor{1, 1, 1, 1};
  Color strokeColor{1, 1, 1, 1};
  double strokeWidth = 0;

  double radius() const { return m_radius; }
  Bounds localBounds() const override;
  void collectHits(Point content, std::vector<DisplayObjectPtr>& hits) override;
  void draw(Canvas& canvas, const Affine& parent, float parentAlpha) const override;

 private:
  double m_radius;
};

/// A polyline of a width and colour; its local origin is its first point.
class Line : public DisplayObject {
 public:
  /// Points are in the parent's coordinates; the line is placed at the first one.
  Line(Point first, Point second);
  Color color{1, 1, 1, 1};
  double width = 1;

  /// Extends the line to a further point given in the parent's coordinates at creation.
  void append(Point next);
  const std::vector<Point>& points() const { return m_points; }
  Bounds localBounds() const override;
  void draw(Canvas& canvas, const Affine& parent, float parentAlpha) const override;

 private:
  Point m_origin;
  std::vector<Point> m_points;  // relative to m_origin
};

/// A filled convex polygon given by its points around the local origin.
class Polygon : public DisplayObject {
 public:
  explicit Polygon(std::vector<Point> points) : m_points(std::move(points)) {}
  Color fillColor{1, 1, 1, 1};

  const std::vector<Point>& points() const { return m_points; }
  Bounds localBounds() const override;
  void draw(Canvas& canvas, const Affine& parent, float parentAlpha) const override;

 private:
  std::vector<Point> m_points;
};

}  // namespace engine
