/*
 * Joins a static post and a dynamic block, or a pair of bodies of a test's own, and checks by
 * where they end up that each kind of joint holds, slides, turns or brakes as set. A joint is made
 * through the world from two bodies and anchors in world points, then tuned through its setters,
 * and the ticks that follow show the effect. Lengths are in points, angles in degrees, forces in
 * newtons. The later tests turn to lifetime and refusal: a joint goes with either of its bodies,
 * and bad input gives null or leaves the old setting.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "physics_fixture.h"

namespace engine {
namespace {

double distance(Point a, Point b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// A static post at (100, 100) and a dynamic block beside it, falling under gravity unless held.
class JointTest : public PhysicsTest {
 protected:
  // box() can be used this early because the base class has already built the runtime and the
  // level and started the world.
  JointTest()
      : post(box(100, 100, 10, 10, BodyKind::Static)),
        block(box(160, 100, 20, 20, BodyKind::Dynamic)) {}

  Point at(const Body& body) const { return {body.owner()->x, body.owner()->y}; }

  std::shared_ptr<Body> post;
  std::shared_ptr<Body> block;
};

TEST_F(JointTest, ADistanceJointKeepsItsLengthOrSpringsAboutIt) {
  auto rod = physics().newDistanceJoint(*post, *block, {100, 100}, {160, 100});
  ASSERT_NE(rod, nullptr);
  EXPECT_NEAR(rod->length(), 60, 1e-3);
  rt.ticks(20);  // near the bottom of its swing
  EXPECT_NEAR(distance(at(*post), at(*block)), 60, 0.5);
  EXPECT_GT(at(*block).y, 140);

  // Until now the rod was rigid. A frequency above 0 turns it into a spring of 1 Hz, which the
  // swinging block's weight pulls longer.
  rod->setFrequency(1);
  rod->setDampingRatio(0.1);
  EXPECT_DOUBLE_EQ(rod->frequency(), 1);
  rt.ticks(10);
  EXPECT_GT(distance(at(*post), at(*block)), 61);  // the soft rod stretches
}

TEST_F(JointTest, ASoftDistanceJointBetweenBodiesThatCannotMoveStaysFinite) {
  auto carried = box(300, 100, 20, 20, BodyKind::Kinematic);
  auto rod = physics().newDistanceJoint(*post, *carried, {100, 100}, {300, 100});
  // Neither body has a finite mass to work the spring's stiffness from, so a division by the
  // inverse mass would be one by zero.
  rod->setFrequency(2);
  rt.ticks(2);
  EXPECT_NEAR(carried->owner()->x, 300, 1e-3);
  EXPECT_TRUE(std::isfinite(carried->linearVelocity().x));
}

// Found by the fuzz target: Box2D's wheel solver turns this pair to NaN in one step.
TEST_F(JointTest, ABodyWhoseJointBlowsUpStopsAtItsLastPlaceInsteadOfTurningNaN) {
  auto massless = physics().addBody(rt.engine().display().newCircle(level.get(), 321.25, 3726.5, 1),
                                    BodyKind::Dynamic, {});
  massless->owner()->rotation = 3726.5;
  FixtureDef huge{CircleShape{3308.88}};
  huge.density = 206.805;
  // The same disc twice, each about 110 m in radius, gives a body of nearly 16 million kg beside
  // one with no fixture at all.
  auto giant = physics().addBody(rt.engine().display().newCircle(level.get(), 3726.5, 3726.5, 1),
                                 BodyKind::Dynamic, {huge, huge});
  giant->owner()->rotation = 3726.5;
  // Lets the bodies take over the rotations just set on their objects before the joint is made.
  rt.ticks(1);
  auto wheel = physics().newWheelJoint(*massless, *giant, {3726.5, 622.5}, {-64.125, 0});
  ASSERT_NE(wheel, nullptr);
  testing::internal::CaptureStderr();
  rt.ticks(2);
  testing::internal::GetCapturedStderr();
  for (const auto& body : {massless, giant}) {
    EXPECT_TRUE(std::isfinite(body->owner()->x));
    EXPECT_TRUE(std::isfinite(body->owner()->y));
    EXPECT_TRUE(std::isfinite(body->owner()->rotation));
  }
}

TEST_F(JointTest, APivotJointHoldsItsPointAndItsMotorTurnsInDegrees) {
  auto hinge = physics().newPivotJoint(*post, *block, {160, 100});
  ASSERT_NE(hinge, nullptr);
  hinge->setMotorEnabled(true);
  // One second at 90 degrees/s makes a quarter turn. The hinge sits at the block's centre, so the
  // block turns on the spot and gravity has no lever on it.
  hinge->setMotorSpeed(90);
  hinge->setMaxMotorTorque(1000);
  EXPECT_NEAR(hinge->motorSpeed(), 90, 1e-4);
  rt.ticks(30);
  EXPECT_NEAR(at(*block).x, 160, 0.5);
  EXPECT_NEAR(at(*block).y, 100, 0.5);
  EXPECT_NEAR(block->owner()->rotation, 90, 2);

  hinge->setLimitEnabled(true);
  hinge->setRotationLimits(-10, 120);
  EXPECT_NEAR(hinge->upperLimit(), 120, 1e-4);
  // The motor would carry the block on to 180 degrees in this second, so reaching 120 shows the
  // limit at work.
  rt.ticks(30);
  EXPECT_NEAR(hinge->jointAngle(), 120, 2);
}

TEST_F(JointTest, APistonJointSlidesAlongItsAxisWithinItsLimits) {
  physics().setGravity({0, 0});
  auto piston = physics().newPistonJoint(*post, *block, {160, 100}, {1, 0});
  ASSERT_NE(piston, nullptr);
  piston->setLimitEnabled(true);
  piston->setTranslationLimits(-20, 30);
  piston->setMotorEnabled(true);
  piston->setMotorSpeed(60);
  piston->setMaxMotorForce(1000);
  // Pushes across the axis and spins the block, both of which the piston must cancel. Along the
  // axis the motor alone would cover 60 points, and the limit stops it at 30.
  block->setLinearVelocity({0, 100});
  block->setAngularVelocity(90);
  rt.ticks(30);
  EXPECT_NEAR(at(*block).x, 190, 0.5);
  EXPECT_NEAR(at(*block).y, 100, 0.5);
  EXPECT_NEAR(block->owner()->rotation, 0, 0.5);
  EXPECT_NEAR(piston->jointTranslation(), 30, 0.5);
}

TEST_F(JointTest, APulleyJointKeepsItsRopeLength) {
  auto other = box(260, 100, 20, 20, BodyKind::Dynamic);
  auto pulley =
      physics().newPulleyJoint(*block, *other, {160, 20}, {260, 20}, {160, 100}, {260, 100}, 2);
  ASSERT_NE(pulley, nullptr);
  // Both ropes start 80 points long, and the second counts double: 80 + 2 * 80 = 240. That sum
  // stays fixed, so as the block sinks by 2 points the other rises by 1.
  EXPECT_NEAR(pulley->lengthA() + 2 * pulley->lengthB(), 240, 0.01);
  block->setLinearVelocity({0, 60});
  rt.ticks(20);
  EXPECT_NEAR(pulley->lengthA() + 2 * pulley->lengthB(), 240, 0.5);
  EXPECT_GT(at(*block).y, 100);
  EXPECT_LT(at(*other).y, 100);
}

TEST_F(JointTest, AWheelJointHangsOnItsSpringAndItsMotorTurnsIt) {
  auto wheel = physics().newWheelJoint(*post, *block, {160, 100}, {0, 1});
  ASSERT_NE(wheel, nullptr);
  wheel->setFrequency(4);
  wheel->setDampingRatio(0.7);
  wheel->setMotorEnabled(true);
  wheel->setMotorSpeed(180);
  wheel->setMaxMotorTorque(1000);
  // Two seconds let the spring's swing die out, so the block sits at its sag of about 0.47 points.
  rt.ticks(60);
  EXPECT_NEAR(at(*block).x, 160, 0.5);
  // Sag of a spring of 4 Hz under g: g / (2π·4)² metres.
  EXPECT_NEAR(at(*block).y - 100, 9.8 / std::pow(2 * M_PI * 4, 2) * 30, 1);
  EXPECT_NEAR(block->angularVelocity(), 180, 1);
}

TEST_F(JointTest, AWeldJointHoldsItsBodyStill) {
  auto weld = physics().newWeldJoint(*post, *block, {130, 100});
  ASSERT_NE(weld, nullptr);
  rt.ticks(30);
  EXPECT_NEAR(at(*block).y, 100, 1);
  EXPECT_NEAR(block->owner()->rotation, 0, 1);
}

TEST_F(JointTest, AFrictionJointBrakesUpToItsForce) {
  physics().setGravity({0, 0});
  // A twin with no joint, to show that the loss of speed comes from the brake alone.
  auto free = box(160, 300, 20, 20, BodyKind::Dynamic);
  auto brake = physics().newFrictionJoint(*post, *block, {160, 100});
  ASSERT_NE(brake, nullptr);
  brake->setMaxForce(2);
  brake->setMaxTorque(1);
  block->setLinearVelocity({90, 0});
  free->setLinearVelocity({90, 0});
  rt.ticks(15);
  // 2 N on a 0.44 kg block takes about 4.5 m/s² (135 points/s²) off for half a second.
  EXPECT_NEAR(block->linearVelocity().x, 90 - 2 / block->mass() * 30 * 0.5, 2);
  EXPECT_NEAR(free->linearVelocity().x, 90, 1e-3);
}

TEST_F(JointTest, AJointGoesWhenRemovedOrWithEitherBody) {
  auto weld = physics().newWeldJoint(*post, *block, {130, 100});
  auto hinge = physics().newPivotJoint(*post, *block, {130, 100});
  ASSERT_EQ(physics().jointCount(), 2u);
  weld->removeSelf();
  EXPECT_TRUE(weld->isRemoved());
  block->owner()->removeSelf();
  EXPECT_TRUE(hinge->isRemoved());
  EXPECT_EQ(physics().jointCount(), 0u);
  // A removed joint takes calls without effect and reads as 0, and removing it a second time does
  // no harm.
  hinge->setMotorSpeed(10);
  EXPECT_EQ(hinge->motorSpeed(), 0);
  weld->removeSelf();
}

TEST_F(JointTest, BadJointsGetATraceAndNoJoint) {
  auto removed = box(300, 100, 10, 10, BodyKind::Dynamic);
  removed->owner()->removeSelf();
  testing::internal::CaptureStderr();
  EXPECT_EQ(physics().newPivotJoint(*block, *block, {160, 100}), nullptr);
  EXPECT_EQ(physics().newWeldJoint(*post, *removed, {160, 100}), nullptr);
  EXPECT_EQ(physics().newPistonJoint(*post, *block, {160, 100}, {0, 0}), nullptr);
  EXPECT_EQ(physics().newWheelJoint(*post, *block, {NAN, 100}, {0, 1}), nullptr);
  // The second ratio is above zero, so comparing with zero alone would not keep it from Box2D.
  for (double ratio : {0.0, 1e-10})  // Box2D would abort below 1.2e-7
    EXPECT_EQ(physics().newPulleyJoint(*post, *block, {}, {}, {}, {}, ratio), nullptr);
  auto hinge = physics().newPivotJoint(*post, *block, {160, 100});
  // Limits the wrong way round and a negative torque are refused one by one. The hinge itself
  // stays, with both settings still at 0.
  hinge->setRotationLimits(30, -30);
  hinge->setMaxMotorTorque(-1);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(physics().jointCount(), 1u);
  EXPECT_DOUBLE_EQ(hinge->lowerLimit(), 0);
  EXPECT_DOUBLE_EQ(hinge->maxMotorTorque(), 0);
}

TEST(PhysicsJoints, AJointToABodyOfAnotherWorldIsRefused) {
  TestRuntime first, second;
  auto a = first.engine().display().newCircle(nullptr, 0, 0, 5);
  auto b = second.engine().display().newCircle(nullptr, 0, 0, 5);
  auto bodyA = first.engine().physics().addBody(a, BodyKind::Dynamic, {{CircleShape{5}}});
  auto bodyB = second.engine().physics().addBody(b, BodyKind::Dynamic, {{CircleShape{5}}});
  testing::internal::CaptureStderr();
  // No tick is needed, as the refusal comes when the joint is asked for.
  EXPECT_EQ(first.engine().physics().newWeldJoint(*bodyA, *bodyB, {0, 0}), nullptr);
  testing::internal::GetCapturedStderr();
}

}  // namespace
}  // namespace engine
