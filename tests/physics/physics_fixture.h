/*
 * Gives the physics tests a started world and short helpers that make a display object and its
 * body in one call. circle() and box() fill in the shape, and both pass through body() to
 * addBody().
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/physics/physics_world.h"
#include "engine/testing/test_runtime.h"

namespace engine {

// A running world and a level group holding the bodies' objects, as the game has them.
class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() : level(rt.engine().display().newGroup()) { physics().start(); }

  PhysicsWorld& physics() { return rt.engine().physics(); }

  std::shared_ptr<Body> circle(double x, double y, double radius, BodyKind kind,
                               FixtureDef def = {}) {
    // Replaces any shape in def, so callers use it for the filter, density or sensor flag.
    def.shape = CircleShape{radius};
    return body(rt.engine().display().newCircle(level.get(), x, y, radius), kind, def);
  }

  std::shared_ptr<Body> box(double x, double y, double width, double height, BodyKind kind,
                            FixtureDef def = {}) {
    def.shape = PolygonShape::box(width, height);
    auto rect =
        rt.engine().display().newRect(level.get(), x - width / 2, y - height / 2, width, height);
    return body(rect, kind, def);
  }

  std::shared_ptr<Body> body(const DisplayObjectPtr& object, BodyKind kind, const FixtureDef& def) {
    return physics().addBody(object, kind, {def});
  }

  static FixtureDef sensor() {
    FixtureDef def;
    def.isSensor = true;
    return def;
  }

  // Must stay above level, whose initialiser uses it.
  TestRuntime rt;
  GroupPtr level;
};

}  // namespace engine
