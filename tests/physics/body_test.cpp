/*
 * Runs small physics scenes and checks that a body and its display object agree after each tested
 * change. A test makes bodies through the fixture's helpers, acts on the body, its object or the
 * world, runs ticks of 1/30 s and reads the result. Positions and speeds are in points and
 * degrees, at 30 points to the metre, while forces and masses stay in newtons and kilograms. A
 * tick carries data both ways: what the game set on an object goes into its body, and the step's
 * result comes back to the object. The last two tests build their own runtimes to compare separate
 * worlds.
 */
#include <box2d/b2_circle_shape.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "physics_fixture.h"

namespace engine {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using BodyTest = PhysicsTest;

// Thirty ticks are one second, so the kinematic body covers 60 points, from 200 to 260, and
// gravity leaves its y alone. The dynamic one falls about 151.9 points.
TEST_F(BodyTest, EachKindUnderGravity) {
  auto still = circle(100, 100, 10, BodyKind::Static);
  auto carried = circle(200, 100, 10, BodyKind::Kinematic);
  auto falling = circle(300, 100, 10, BodyKind::Dynamic);
  carried->setLinearVelocity({60, 0});
  rt.ticks(30);
  EXPECT_DOUBLE_EQ(still->owner()->y, 100);
  EXPECT_NEAR(carried->owner()->x, 260, 0.01);
  EXPECT_NEAR(carried->owner()->y, 100, 0.01);
  // 9.8 m/s² is 294 points/s²; Box2D's semi-implicit Euler over 30 ticks of 1/30 s gives
  // 294 × (1 + 2 + ... + 30) / 900 points.
  EXPECT_NEAR(falling->owner()->y, 100 + 294.0 * 465 / 900, 0.05);
  EXPECT_NEAR(falling->linearVelocity().y, 294, 0.05);
}

TEST_F(BodyTest, FiveHundredNewtonsForOneStepAndAnImpulseGiveTheVelocityOfBox2DsMass) {
  physics().setGravity({0, 0});
  auto ball = circle(100, 100, 16, BodyKind::Dynamic);
  // The force acts at the ball's centre, so it gives no spin, and it counts for the one step that
  // follows.
  ball->applyForce({500, 0}, {100, 100});
  rt.ticks(1);

  b2CircleShape shape;
  // Box2D works in metres, so 16 points become 0.533 m. At density 1 that is a disc of about 0.894
  // kg, computed here by Box2D itself as an independent check.
  shape.m_radius = 16.0f / 30;
  b2MassData mass;
  shape.ComputeMass(&mass, 1);
  EXPECT_NEAR(ball->mass(), mass.mass, 1e-6);
  // This 30 is the step rate: 500 N on 0.894 kg for 1/30 s gives about 18.65 m/s. The 30 in the
  // next check is points per metre, which makes 559.5 points/s.
  double metresPerSecond = 500 / mass.mass / 30;
  EXPECT_NEAR(ball->linearVelocity().x, metresPerSecond * 30, 1e-3);
  EXPECT_NEAR(ball->linearVelocity().x, 559.5, 0.1);
  EXPECT_NEAR(ball->linearVelocity().y, 0, 1e-9);

  // An impulse changes the velocity at once: 1 N·s over m kg is 1/m m/s.
  ball->applyLinearImpulse({0, 1}, {ball->owner()->x, ball->owner()->y});
  // No tick runs in between, so the new speed of about 33.6 points/s has to be readable straight
  // after the call.
  EXPECT_NEAR(ball->linearVelocity().y, 1 / mass.mass * 30, 1e-3);
}

TEST_F(BodyTest, VelocitiesAreInPointsAndDegreesPerSecond) {
  physics().setGravity({0, 0});
  auto ball = circle(100, 100, 10, BodyKind::Dynamic);
  ball->setLinearVelocity({60, -30});
  ball->setAngularVelocity(90);
  EXPECT_NEAR(ball->linearVelocity().x, 60, 1e-4);
  EXPECT_NEAR(ball->angularVelocity(), 90, 1e-4);
  // One second at these speeds moves the ball by 60 and -30 points and turns it by 90 degrees, so
  // the unit conversion is checked on the way in and on the way out.
  rt.ticks(30);
  EXPECT_NEAR(ball->owner()->x, 160, 0.01);
  EXPECT_NEAR(ball->owner()->y, 70, 0.01);
  EXPECT_NEAR(ball->owner()->rotation, 90, 0.01);
}

TEST_F(BodyTest, AnObjectTheGameMovesTakesItsBodyAlongAndKeepsItsVelocity) {
  physics().setGravity({0, 0});
  auto ball = circle(100, 100, 10, BodyKind::Dynamic);
  ball->setLinearVelocity({30, 0});
  rt.ticks(1);
  auto object = ball->owner();
  // The new place is written to the object, not the body. The next tick must start from it and
  // still add one step of the old velocity: 300 + 30 / 30 = 301.
  object->x = 300;
  object->rotation = 45;
  rt.ticks(1);
  EXPECT_NEAR(object->x, 301, 0.01);
  EXPECT_NEAR(object->y, 100, 0.01);
  EXPECT_NEAR(object->rotation, 45, 0.01);
  EXPECT_NEAR(ball->linearVelocity().x, 30, 1e-4);
}

TEST_F(BodyTest, AStaticBodyMovedByTheGameStopsWhatFallsOnItThere) {
  auto floor = box(100, 200, 200, 20, BodyKind::Static);
  auto ball = circle(400, 100, 10, BodyKind::Dynamic);
  // The floor now spans x from 300 to 500 with its top at 190, so a ball of radius 10 comes to
  // rest at 180. Had the body stayed behind at x = 100, the ball would fall past.
  floor->owner()->x = 400;
  rt.ticks(60);
  EXPECT_NEAR(ball->owner()->y, 180, 1);
}

TEST_F(BodyTest, ASleepingBodyLiftedByTheGameFallsAgain) {
  box(100, 200, 200, 20, BodyKind::Static);
  auto crate = box(100, 170, 40, 40, BodyKind::Dynamic);
  // Four seconds at rest let Box2D put the crate to sleep. The assertion after it is a
  // precondition: with the crate still awake, the test would not show that moving the object wakes
  // the body.
  rt.ticks(120);
  ASSERT_FALSE(crate->isAwake());
  crate->owner()->y = 50;
  rt.ticks(1);
  EXPECT_GT(crate->owner()->y, 50);
}

TEST_F(BodyTest, RemovingTheObjectRemovesItsBodyAndLeavesItInert) {
  auto ball = circle(100, 100, 10, BodyKind::Dynamic);
  // The second body hangs below a group, so that removing only the group shows that removal
  // reaches the bodies of its children too.
  auto inGroup = rt.engine().display().newGroup(level.get());
  auto child = body(rt.engine().display().newCircle(inGroup.get(), 0, 0, 5), BodyKind::Dynamic,
                    {CircleShape{5}});
  ASSERT_EQ(physics().bodyCount(), 2u);

  ball->owner()->removeSelf();
  inGroup->removeSelf();
  EXPECT_EQ(physics().bodyCount(), 0u);
  EXPECT_TRUE(ball->isRemoved());
  EXPECT_TRUE(child->isRemoved());
  // The test still holds the body after its removal. Setters must then do nothing and getters give
  // 0, and the tick at the end must run without the two bodies.
  ball->setLinearVelocity({10, 0});
  ball->setKind(BodyKind::Static);
  EXPECT_EQ(ball->linearVelocity().x, 0);
  rt.ticks(1);
}

TEST_F(BodyTest, AnObjectDroppedWithoutRemovalTakesItsBodyAlong) {
  auto object = std::make_shared<Circle>(5.0);
  auto ball = body(object, BodyKind::Dynamic, {CircleShape{5}});
  // The test gives up its own reference without calling removeSelf(). The check follows a tick, so
  // the test does not ask for the body to be gone at the moment the object dies.
  object.reset();
  rt.ticks(1);
  EXPECT_TRUE(ball->isRemoved());
  EXPECT_EQ(physics().bodyCount(), 0u);
}

TEST_F(BodyTest, AddBodyRefusesRemovedObjectsAndSecondBodies) {
  auto object = rt.engine().display().newCircle(level.get(), 0, 0, 5);
  auto first = body(object, BodyKind::Dynamic, {CircleShape{5}});
  // An object carries one body at a time, so a second request gives null and leaves the first in
  // place. After removeSelf() the object is refused for good, although its body is gone.
  EXPECT_EQ(body(object, BodyKind::Dynamic, {CircleShape{5}}), nullptr);
  object->removeSelf();
  EXPECT_EQ(body(object, BodyKind::Dynamic, {CircleShape{5}}), nullptr);
  EXPECT_EQ(physics().bodyCount(), 0u);
}

TEST_F(BodyTest, BothWindingsAndEveryShapeKindMakeAFixture) {
  struct Case {
    const char* name;
    Shape shape;
    double area;  // square points; 0 for a segment
  };
  // Areas by hand: the eight-vertex shape is a 30 by 30 square plus 200 on the right and 75 on the
  // left, 1175 in all. The bar is 40 by 10 less four cut corners of half a point each, 398; its
  // nine points count as eight once the closing one is dropped, and eight is Box2D's usual limit.
  const Case cases[] = {
      {"clockwise on screen", PolygonShape{{0, 0, 30, 0, 30, 30, 0, 30}}, 900},
      {"counter-clockwise on screen", PolygonShape{{0, 0, 0, 30, 30, 30, 30, 0}}, 900},
      {"eight vertices with a straight run",
       PolygonShape{{0, 0, 15, 0, 30, 0, 40, 10, 40, 20, 30, 30, 0, 30, -5, 15}}, 1175},
      {"the spring plate's bar, closed back to its first point",
       PolygonShape{{0, 1, 1, 0, 39, 0, 40, 1, 40, 9, 39, 10, 1, 10, 0, 9, 0, 1}}, 398},
      {"circle", CircleShape{15}, M_PI * 225},
      {"segment", SegmentShape{{-20, 0}, {20, 0}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto b =
        body(rt.engine().display().newCircle(level.get(), 0, 0, 1), BodyKind::Dynamic, {c.shape});
    EXPECT_EQ(b->fixtureCount(), 1);
    // Density 1 kg/m², 900 square points per square metre.
    if (c.area > 0) {
      EXPECT_NEAR(b->mass(), c.area / 900, 1e-4);
    }
  }
}

TEST_F(BodyTest, BadShapesAndMaterialsGetATraceAndNoFixture) {
  FixtureDef negativeDensity{CircleShape{5}};
  negativeDensity.density = -1;
  FixtureDef vanishingDensity{CircleShape{50}};
  // The value is above zero, so a check for negative density alone would let it through.
  vanishingDensity.density = 1e-42;
  struct Case {
    const char* name;
    FixtureDef def;
  };
  // Some rows pass the simpler checks: the star turns the same way at every corner but goes round
  // twice, and the two vertices 0.01 points apart lie so close that Box2D would weld them, leaving
  // no triangle.
  const Case cases[] = {
      {"not convex", {PolygonShape{{0, 0, 30, 0, 10, 10, 0, 30}}}},
      {"nine vertices",
       {PolygonShape{{0, 0, 10, -5, 20, -5, 30, 0, 35, 10, 30, 20, 20, 25, 10, 25, 0, 20}}}},
      {"a star that winds twice", {PolygonShape{{0, -30, 18, 24, -29, -9, 29, -9, -18, 24}}}},
      {"an odd count", {PolygonShape{{0, 0, 30, 0, 30}}}},
      {"not a number", {PolygonShape{{0, 0, kNaN, 0, 30, 30}}}},
      {"no area", {PolygonShape{{0, 0, 10, 0, 20, 0}}}},
      {"circle of radius 0", {CircleShape{0}}},
      {"circle of radius NaN", {CircleShape{kNaN}}},
      {"segment of length 0", {SegmentShape{{5, 5}, {5, 5}}}},
      {"three vertices, two of them one", {PolygonShape{{0, 0, 30, 0, 30, 0.01}}}},
      {"a density too small to give a mass (Box2D would abort)", vanishingDensity},
      {"negative density", negativeDensity},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::internal::CaptureStderr();
    auto b = body(rt.engine().display().newCircle(level.get(), 0, 0, 1), BodyKind::Dynamic, c.def);
    std::string trace = testing::internal::GetCapturedStderr();
    // A refused shape costs only its fixture. The body is still made, and the tick after the loop
    // steps the bodies that have none.
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->fixtureCount(), 0);
#ifndef NDEBUG
    EXPECT_NE(trace.find("physics:"), std::string::npos);
#endif
  }
  rt.ticks(1);
}

TEST_F(BodyTest, NotANumberNeitherMovesNorPushesABody) {
  physics().setGravity({0, 0});
  auto ball = circle(100, 100, 10, BodyKind::Dynamic);
  ball->setLinearVelocity({kNaN, 0});
  ball->applyForce({0, kNaN}, {100, 100});
  physics().setGravity({kNaN, 0});
  // The object's bad x must be overwritten from the body, which still stands at 100. The other
  // three calls must leave velocity and gravity at the zeros they had.
  ball->owner()->x = kNaN;
  rt.ticks(1);
  EXPECT_NEAR(ball->owner()->x, 100, 1e-4);
  EXPECT_DOUBLE_EQ(ball->linearVelocity().x, 0);
  EXPECT_DOUBLE_EQ(physics().gravity().x, 0);
}

TEST_F(BodyTest, KindChangesAndFlagsTakeEffect) {
  auto ball = circle(100, 100, 10, BodyKind::Static);
  ball->setKind(BodyKind::Dynamic);
  ball->setFixedRotation(true);
  ball->setLinearDamping(1);
  ball->applyForce({50, 0}, {100, 110});  // off the centre: a torque it must not turn by
  rt.ticks(30);
  EXPECT_EQ(ball->kind(), BodyKind::Dynamic);
  EXPECT_GT(ball->owner()->y, 150);
  // Undamped, one second of gravity gives 294 points/s. With damping 1 Box2D divides the speed by
  // 1 + 1/30 in each step, which leaves about 184, below the bound of 205.8.
  EXPECT_LT(ball->linearVelocity().y, 294 * 0.7);  // damped
  EXPECT_DOUBLE_EQ(ball->owner()->rotation, 0);
  ball->setKind(BodyKind::Kinematic);
  // A kinematic body ignores gravity but keeps the speed it had while falling, so it has to be
  // stopped by hand.
  ball->setLinearVelocity({0, 0});
  double y = ball->owner()->y;
  rt.ticks(10);
  EXPECT_DOUBLE_EQ(ball->owner()->y, y);
}

TEST_F(BodyTest, PauseKeepsTheWorldAndStopEmptiesIt) {
  auto ball = circle(100, 100, 10, BodyKind::Dynamic);
  rt.ticks(5);
  physics().pause();
  double y = ball->owner()->y;
  Point v = ball->linearVelocity();
  rt.ticks(5);
  EXPECT_DOUBLE_EQ(ball->owner()->y, y);
  physics().start();
  // Read before the next tick, since that step would add another 9.8 points/s.
  EXPECT_DOUBLE_EQ(ball->linearVelocity().y, v.y);
  rt.ticks(1);
  EXPECT_GT(ball->owner()->y, y);

  physics().stop();
  EXPECT_TRUE(ball->isRemoved());
  EXPECT_EQ(physics().bodyCount(), 0u);
  physics().start();
  // stop() removes the body but leaves its display object usable, so the same object may get a new
  // body once the world runs again.
  auto again = physics().addBody(ball->owner(), BodyKind::Dynamic, {{CircleShape{10}}});
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->isRemoved());
}

TEST(PhysicsWorlds, EachEngineHasItsOwn) {
  TestRuntime first, second;
  first.engine().physics().start();
  second.engine().physics().start();
  first.engine().physics().setGravity({0, 0});
  auto a = first.engine().display().newCircle(nullptr, 0, 0, 5);
  auto b = second.engine().display().newCircle(nullptr, 0, 0, 5);
  first.engine().physics().addBody(a, BodyKind::Dynamic, {{CircleShape{5}}});
  second.engine().physics().addBody(b, BodyKind::Dynamic, {{CircleShape{5}}});
  first.ticks(10);
  second.ticks(10);
  EXPECT_DOUBLE_EQ(a->y, 0);
  EXPECT_GT(b->y, 0);
}

// Two engines in one process run one scene to the same bits: nothing is shared between them.
TEST(PhysicsWorlds, TheSameSceneStepsTheSameInEveryEngine) {
  auto run = [] {
    TestRuntime rt;
    PhysicsWorld& physics = rt.engine().physics();
    physics.start();
    auto floor = rt.engine().display().newRect(nullptr, 0, 200, 300, 20);
    physics.addBody(floor, BodyKind::Static, {{PolygonShape::box(300, 20)}});
    std::vector<DisplayObjectPtr> balls;
    for (int i = 0; i < 20; ++i) {
      // Neighbouring balls are 13 points apart across and 7 in height, so they land at different
      // times and the scene has plenty of contacts to solve.
      balls.push_back(rt.engine().display().newCircle(nullptr, 20 + i * 13, 100 - i * 7, 6));
      physics.addBody(balls.back(), BodyKind::Dynamic, {{CircleShape{6}}});
    }
    rt.ticks(90);
    std::vector<double> placement;
    for (auto& b : balls) placement.insert(placement.end(), {b->x, b->y, b->rotation});
    return placement;
  };
  // The comparison is exact, with no tolerance, over x, y and rotation of the 20 balls. One
  // runtime is gone before the next is built, so state left behind by the first would show as
  // well.
  EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace engine
