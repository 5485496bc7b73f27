#include "engine/physics/fixture_builder.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <string>

#include "engine/physics/units.h"
#include "engine/system/print_debug.h"

namespace engine {

namespace {

using units::isUsable;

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

// Box2D merges vertices closer than half its slop and asserts when fewer than three are left, so
// the merging happens here first (a list closed back to its first point loses that point).
// Stops early once there are more than Box2D takes.
std::vector<b2Vec2> weldedVertices(const std::vector<double>& flat) {
  const float weld = 0.5f * b2_linearSlop;
  std::vector<b2Vec2> v;
  for (std::size_t i = 0; i + 1 < flat.size() && v.size() <= b2_maxPolygonVertices; i += 2) {
    b2Vec2 p = units::toMetres(Point{flat[i], flat[i + 1]});
    bool unique = std::none_of(v.begin(), v.end(),
                               [&](b2Vec2 q) { return b2DistanceSquared(p, q) < weld * weld; });
    if (unique) v.push_back(p);
  }
  return v;
}

// Box2D's centroid sum, which asserts that the area exceeds its float epsilon.
bool box2dFindsAnArea(const std::vector<b2Vec2>& vs) {
  float area = 0;
  for (std::size_t i = 0; i < vs.size(); ++i) {
    b2Vec2 e1 = vs[i] - vs[0], e2 = vs[(i + 1) % vs.size()] - vs[0];
    area += 0.5f * b2Cross(e1, e2);
  }
  return area > b2_epsilon;
}

// Box2D wraps a hull around the vertices in float arithmetic and asserts when it finds fewer
// than three corners or no area: with large coordinates its rounding can disagree with the
// checks above. This is its wrap, step for step, ending early where Box2D would assert.
bool box2dFindsAHull(const std::vector<b2Vec2>& ps) {
  const int n = static_cast<int>(ps.size());
  int i0 = 0;
  for (int i = 1; i < n; ++i)
    if (ps[i].x > ps[i0].x || (ps[i].x == ps[i0].x && ps[i].y < ps[i0].y)) i0 = i;
  std::vector<b2Vec2> hull;
  for (int ih = i0; hull.size() < b2_maxPolygonVertices;) {
    hull.push_back(ps[ih]);
    int ie = 0;
    for (int j = 1; j < n; ++j) {
      if (ie == ih) {
        ie = j;
        continue;
      }
      b2Vec2 r = ps[ie] - hull.back(), v = ps[j] - hull.back();
      float c = b2Cross(r, v);
      if (c < 0.0f || (c == 0.0f && v.LengthSquared() > r.LengthSquared())) ie = j;
    }
    ih = ie;
    if (ie == i0) return hull.size() >= 3 && box2dFindsAnArea(hull);
  }
  return false;
}

// The polygon's vertices as Box2D will take them, or why it cannot take them.
struct Vertices {
  std::vector<b2Vec2> points;
  std::string fault;
};

Vertices polygonVertices(const std::vector<double>& flat) {
  if (flat.size() % 2 != 0)
    return {{}, "a polygon needs x, y pairs; got " + std::to_string(flat.size()) + " numbers"};
  if (!std::all_of(flat.begin(), flat.end(), [](double c) { return isUsable(c); }))
    return {{}, "a polygon has a coordinate that is not finite or beyond ±1e7"};
  std::vector<b2Vec2> v = weldedVertices(flat);
  if (v.size() > b2_maxPolygonVertices)
    return {{},
            "a polygon has more than " + std::to_string(b2_maxPolygonVertices) +
                " distinct vertices, the most Box2D allows"};
  double area = v.size() < 3 ? 0 : signedArea(v);
  if (std::abs(area) < b2_linearSlop * b2_linearSlop)
    return {{}, "a polygon needs three distinct vertices and an area"};
  if (area < 0) std::reverse(v.begin(), v.end());
  if (!isConvex(v)) return {{}, "a polygon is not convex; split it into convex parts"};
  if (!box2dFindsAHull(v))
    return {{}, "a polygon is too thin for its distance from the body's origin"};
  return {std::move(v), ""};
}

bool makeShape(const PolygonShape& polygon, b2PolygonShape& out) {
  Vertices v = polygonVertices(polygon.points);
  if (!v.fault.empty()) {
    trace(v.fault);
    return false;
  }
  out.Set(v.points.data(), static_cast<int32>(v.points.size()));
  return true;
}

bool makeShape(const CircleShape& circle, b2CircleShape& out) {
  if (!isUsable(circle.radius) || circle.radius <= 0) {
    trace("a circle needs a positive radius; got " + std::to_string(circle.radius));
    return false;
  }
  out.m_radius = units::toMetres(circle.radius);
  return true;
}

bool makeShape(const SegmentShape& segment, b2EdgeShape& out) {
  if (!isUsable(segment.first) || !isUsable(segment.second)) {
    trace("a segment has an end that is not finite or beyond ±1e7");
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
  bool ok = isUsable(def.density) && def.density >= 0 && isUsable(def.friction) &&
            def.friction >= 0 && isUsable(def.bounce) && def.bounce >= 0;
  if (!ok) trace("density, friction and bounce must be finite, not negative and within 1e7");
  return ok;
}

// A fixture lighter than this gets a huge inverse mass: the first contact or joint impulse then
// drives its velocity to infinity and its place to NaN. (A segment weighs nothing at all.)
constexpr float kLightestFixture = 1e-9f;  // kilograms

// Box2D asserts (and so ends the game) when a dynamic body has no positive inertia left about
// its centre of mass; float cancellation leaves none for a small shape far from the body's
// origin, a vanishing density for any. This works it out as Box2D will, in the same order (a
// new fixture heads the body's list), for the body with `shape` added, whatever its kind now.
bool keepsInertia(b2Body& body, const b2MassData& added) {
  float mass = 0, inertia = 0;
  b2Vec2 center(0, 0);
  auto add = [&](const b2MassData& m) {
    mass += m.mass;
    center += m.mass * m.center;
    inertia += m.I;
  };
  add(added);
  for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
    if (f->GetDensity() == 0) continue;
    b2MassData m;
    f->GetMassData(&m);
    add(m);
  }
  if (mass > 0)
    center *= 1.0f / mass;
  else
    mass = 1;
  if (!(inertia > 0)) return inertia == 0;
  return inertia - mass * b2Dot(center, center) > 0;
}

bool hasSoundMass(b2Body& body, const b2Shape& shape, float density) {
  if (density == 0) return true;
  b2MassData m;
  shape.ComputeMass(&m, density);
  if (m.mass > 0 && m.mass < kLightestFixture) {
    trace("a fixture weighs less than 1e-9 kg; give it density 0 or more density");
    return false;
  }
  if (keepsInertia(body, m)) return true;
  trace("a fixture is too small for its distance from the body's origin to turn");
  return false;
}

template <class B2Shape, class Shape>
bool addFixture(b2Body& body, const FixtureDef& def, const Shape& shape, int element) {
  B2Shape b2shape;
  if (!makeShape(shape, b2shape)) return false;
  if (!hasSoundMass(body, b2shape, static_cast<float>(def.density))) return false;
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

std::string polygonFault(const PolygonShape& polygon) {
  return polygonVertices(polygon.points).fault;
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
