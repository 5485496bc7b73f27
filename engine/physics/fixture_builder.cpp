#include "engine/physics/fixture_builder.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/physics/units.h"
#include "engine/system/print_debug.h"

namespace engine {

namespace {

using units::isFinite;

void trace(const std::string& message) {
  print_debug::print_d("physics: " + message);
}

double cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) {
  return double(a.x - o.x) * (b.y - o.y) - double(a.y - o.y) * (b.x - o.x);
}

double signedArea(const std::vector<b2Vec2>& v) {
  double area = 0;
  for (std::size_t i = 0; i < v.size(); ++i) area += cross({0, 0}, v[i], v[(i + 1) % v.size()]);
  return area / 2;
}

// Counter-clockwise (in Box2D's axes) with every turn to the same side and one lap in all: a
// star whose turns all agree still winds twice. Straight runs are allowed; Box2D drops them.
bool isConvex(const std::vector<b2Vec2>& v) {
  double turning = 0;
  for (std::size_t i = 0, n = v.size(); i < n; ++i) {
    b2Vec2 a = v[i], b = v[(i + 1) % n], c = v[(i + 2) % n];
    double turn = cross(a, b, c);
    if (turn < -b2_linearSlop * b2_linearSlop) return false;
    b2Vec2 ab = b - a, bc = c - b;
    turning += std::atan2(turn, double(ab.x) * bc.x + double(ab.y) * bc.y);
  }
  return turning < 2 * std::numbers::pi + 0.1;
}

std::optional<std::vector<b2Vec2>> polygonVertices(const std::vector<double>& flat) {
  std::size_t n = flat.size() / 2;
  if (flat.size() % 2 != 0 || n < 3) {
    trace("a polygon needs at least three x, y pairs; got " + std::to_string(flat.size()) +
          " numbers");
    return std::nullopt;
  }
  if (n > b2_maxPolygonVertices) {
    trace("a polygon has " + std::to_string(n) + " vertices; Box2D allows at most " +
          std::to_string(b2_maxPolygonVertices));
    return std::nullopt;
  }
  if (!std::all_of(flat.begin(), flat.end(), [](double c) { return isFinite(c); })) {
    trace("a polygon has a coordinate that is not a finite number");
    return std::nullopt;
  }
  std::vector<b2Vec2> v;
  for (std::size_t i = 0; i < n; ++i)
    v.push_back(units::toMetres(Point{flat[2 * i], flat[2 * i + 1]}));
  double area = signedArea(v);
  if (std::abs(area) < b2_linearSlop * b2_linearSlop) {
    trace("a polygon has no area");
    return std::nullopt;
  }
  if (area < 0) std::reverse(v.begin(), v.end());
  if (!isConvex(v)) {
    trace("a polygon is not convex; split it into convex parts");
    return std::nullopt;
  }
  return v;
}

bool makeShape(const PolygonShape& polygon, b2PolygonShape& out) {
  auto v = polygonVertices(polygon.points);
  if (!v) return false;
  out.Set(v->data(), static_cast<int32>(v->size()));
  return true;
}

bool makeShape(const CircleShape& circle, b2CircleShape& out) {
  if (!isFinite(circle.radius) || circle.radius <= 0) {
    trace("a circle needs a positive radius; got " + std::to_string(circle.radius));
    return false;
  }
  out.m_radius = units::toMetres(circle.radius);
  return true;
}

bool makeShape(const SegmentShape& segment, b2EdgeShape& out) {
  if (!isFinite(segment.first) || !isFinite(segment.second)) {
    trace("a segment has an end that is not a finite point");
    return false;
  }
  b2Vec2 a = units::toMetres(segment.first), b = units::toMetres(segment.second);
  if (b2Distance(a, b) < b2_linearSlop) {
    trace("a segment is too short to collide");
    return false;
  }
  out.SetTwoSided(a, b);
  return true;
}

bool isUsableMaterial(const FixtureDef& def) {
  bool ok = isFinite(def.density) && def.density >= 0 && isFinite(def.friction) &&
            def.friction >= 0 && isFinite(def.bounce) && def.bounce >= 0;
  if (!ok) trace("density, friction and bounce must be finite and not negative");
  return ok;
}

template <class B2Shape, class Shape>
bool addFixture(b2Body& body, const FixtureDef& def, const Shape& shape, int element) {
  B2Shape b2shape;
  if (!makeShape(shape, b2shape)) return false;
  b2FixtureDef fixture;
  fixture.shape = &b2shape;
  fixture.density = static_cast<float>(def.density);
  fixture.friction = static_cast<float>(def.friction);
  fixture.restitution = static_cast<float>(def.bounce);
  fixture.isSensor = def.isSensor;
  fixture.filter.categoryBits = def.filter.categoryBits;
  fixture.filter.maskBits = def.filter.maskBits;
  fixture.filter.groupIndex = def.filter.groupIndex;
  fixture.userData.pointer = static_cast<uintptr_t>(element);
  body.CreateFixture(&fixture);
  return true;
}

}  // namespace

PolygonShape PolygonShape::box(double width, double height) {
  double w = width / 2, h = height / 2;
  return {{-w, -h, w, -h, w, h, -w, h}};
}

bool buildFixture(b2Body& body, const FixtureDef& def, int element) {
  if (!isUsableMaterial(def)) return false;
  if (auto* p = std::get_if<PolygonShape>(&def.shape))
    return addFixture<b2PolygonShape>(body, def, *p, element);
  if (auto* c = std::get_if<CircleShape>(&def.shape))
    return addFixture<b2CircleShape>(body, def, *c, element);
  return addFixture<b2EdgeShape>(body, def, std::get<SegmentShape>(def.shape), element);
}

}  // namespace engine
