#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/display/geometry.h"

class b2Body;

namespace engine {

/// A convex polygon as a flat list x1, y1, x2, y2, ... in points around the body's origin,
/// in either winding; at most 8 vertices.
struct PolygonShape {
  std::vector<double> points;
  /// A width × height rectangle centred on the body's origin.
  static PolygonShape box(double width, double height);
};

/// A circle of `radius` points centred on the body's origin.
struct CircleShape {
  double radius = 0;
};

/// A line from `first` to `second`, in points around the body's origin.
struct SegmentShape {
  Point first;
  Point second;
};

using Shape = std::variant<PolygonShape, CircleShape, SegmentShape>;

/// Two fixtures meet when each one's category is in the other's mask, unless they share a
/// group index: a positive one always meets, a negative one never does.
struct CollisionFilter {
  std::uint16_t categoryBits = 0x0001;
  std::uint16_t maskBits = 0xFFFF;
  std::int16_t groupIndex = 0;
};

/// One fixture of a body: its shape and material.
struct FixtureDef {
  FixtureDef() = default;
  /// `shape` with the default material.
  FixtureDef(Shape fixtureShape) : shape(std::move(fixtureShape)) {}

  Shape shape;
  double density = 1;  ///< kg per square metre
  double friction = 0.2;
  double bounce = 0;
  CollisionFilter filter;
  bool isSensor = false;
};

/// Why Box2D cannot take `polygon` (not convex, more than 8 vertices, no area, too thin), or ""
/// when it can.
std::string polygonFault(const PolygonShape& polygon);

/// Adds `def` to `body`, tagged with its 1-based `element` index; false and a trace when the
/// shape or material is unusable (the body then lacks this fixture).
bool buildFixture(b2Body& body, const FixtureDef& def, int element);

}  // namespace engine
