/*
 * Drops or slides bodies into one another and checks which collision events come, in what order,
 * and what a handler may do. Two kinds of moment matter. Began and ended events are kept until the
 * step is over, so their handlers find the world unlocked and may remove bodies, change them or
 * add joints. Pre- and post-collision handlers run inside the step, where the world is locked:
 * removal is put off and other changes are refused. Tests that care about order name their bodies'
 * objects and compare the lines gathered in log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "physics_fixture.h"

namespace engine {
namespace {

using ::testing::UnorderedElementsAre;

std::string phaseName(CollisionPhase phase) {
  return phase == CollisionPhase::Began ? "began" : "ended";
}

// A ball dropped onto a floor, with every collision event written down as it arrives.
class CollisionTest : public PhysicsTest {
 protected:
  // The name goes on the display object, because events hand out objects and not bodies. The same
  // body comes back, so the call can wrap the one that makes it.
  std::shared_ptr<Body> named(std::shared_ptr<Body> body, const std::string& name) {
    body->owner()->name = name;
    return body;
  }

  void logCollisions(Body& body) {
    body.addCollisionListener([this](const CollisionEvent& e) { log.push_back(line(e)); });
  }

  // Gives lines such as "player began water", with the listening body's object first.
  static std::string line(const CollisionEvent& e) {
    return e.target->name + " " + phaseName(e.phase) + " " + e.other->name;
  }

  std::vector<std::string> log;
};

TEST_F(CollisionTest, FilterPairsMeetOrPass) {
  struct Case {
    const char* name;
    CollisionFilter ball, floor;
    bool meet;
  };
  // A filter lists category, mask and group. Without a shared group each mask must contain the
  // other's category: 57 is 32 + 16 + 8 + 1, so it takes category 1 but not 4. An equal group
  // decides alone, positive for meeting and negative for passing.
  const Case cases[] = {
      {"defaults", {}, {}, true},
      {"ball mask takes the floor's category", {2, 57, 0}, {1, 0xFFFF, 0}, true},
      {"ball mask leaves out the bomb's category", {2, 57, 0}, {4, 49, 0}, false},
      {"only one mask takes the other", {2, 0xFFFF, 0}, {4, 1, 0}, false},
      {"same positive group beats the masks", {2, 0, 3}, {4, 0, 3}, true},
      {"same negative group beats the masks", {}, {1, 0xFFFF, -3}, true},
      {"same negative group never meets", {1, 0xFFFF, -3}, {1, 0xFFFF, -3}, false},
      {"different groups go by the masks", {1, 0xFFFF, 3}, {1, 0xFFFF, 4}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FixtureDef ballDef, floorDef;
    ballDef.filter = c.ball;
    floorDef.filter = c.floor;
    auto floor = box(100, 200, 200, 20, BodyKind::Static, floorDef);
    auto ball = circle(100, 150, 10, BodyKind::Dynamic, ballDef);
    int began = 0;
    ball->addCollisionListener(
        [&](const CollisionEvent& e) { began += e.phase == CollisionPhase::Began; });
    // The ball has 30 points to fall before it touches, about 14 ticks. After 40 ticks it either
    // rests near y = 180 or has fallen to about 418, so the bound of 200 tells the two apart
    // clearly.
    rt.ticks(40);
    EXPECT_EQ(began > 0, c.meet);
    EXPECT_EQ(ball->owner()->y < 200, c.meet);
    // Both objects go before the next case, which puts its own pair in the same place.
    ball->owner()->removeSelf();
    floor->owner()->removeSelf();
  }
}

TEST_F(CollisionTest, ASensorReportsBeganThenEndedAndPushesNothing) {
  auto water = named(box(100, 200, 200, 20, BodyKind::Static, sensor()), "water");
  auto ball = named(circle(100, 150, 10, BodyKind::Dynamic), "player");
  EXPECT_TRUE(water->isSensor());
  logCollisions(*ball);
  logCollisions(*water);
  physics().addCollisionListener(
      [this](const CollisionEvent& e) { log.push_back("global " + phaseName(e.phase)); });
  rt.ticks(60);
  EXPECT_GT(ball->owner()->y, 260);
  // Within one contact: its first body's listeners, its second's, then the global ones.
  ASSERT_EQ(log.size(), 6u);
  // Which of the two bodies comes first in a contact is left open, so only the pair is compared.
  // The global line has a fixed place after it.
  EXPECT_THAT(std::vector(log.begin(), log.begin() + 2),
              UnorderedElementsAre("player began water", "water began player"));
  EXPECT_EQ(log[2], "global began");
  EXPECT_THAT(std::vector(log.begin() + 3, log.begin() + 5),
              UnorderedElementsAre("player ended water", "water ended player"));
  EXPECT_EQ(log[5], "global ended");
}

TEST_F(CollisionTest, EventsArriveAfterTheStepInTheOrderTheyArose) {
  physics().setGravity({0, 0});
  auto ball = named(circle(100, 100, 10, BodyKind::Dynamic), "player");
  named(box(150, 100, 60, 100, BodyKind::Static, sensor()), "outer");
  named(box(170, 100, 10, 100, BodyKind::Static, sensor()), "inner");
  // At 10 points a tick the ball's front passes 120 (outer) and then 165 (inner), and its back
  // leaves 175 (inner) before 180 (outer). That gives the nested order expected below.
  ball->setLinearVelocity({300, 0});
  logCollisions(*ball);
  // An unlocked world shows that the event was held back until after the step.
  ball->addCollisionListener([this](const CollisionEvent&) { EXPECT_FALSE(physics().isLocked()); });
  rt.ticks(20);
  const std::vector<std::string> expected = {"player began outer", "player began inner",
                                             "player ended inner", "player ended outer"};
  EXPECT_EQ(log, expected);
}

TEST_F(CollisionTest, EventsNameTheFixturesThatMetByTheirPlaceInAddBody) {
  auto floorObject = rt.engine().display().newRect(level.get(), 0, 190, 200, 20);
  FixtureDef left{PolygonShape{{-100, -10, 0, -10, 0, 10, -100, 10}}};
  FixtureDef right{PolygonShape{{0, -10, 100, -10, 100, 10, 0, 10}}};
  // A single point makes no polygon, so this definition gets no fixture. It stands between the
  // good ones to show that it still uses up its place in the numbering.
  FixtureDef broken{PolygonShape{{0, 0}}};
  testing::internal::CaptureStderr();
  physics().addBody(floorObject, BodyKind::Static, {left, broken, right});
  testing::internal::GetCapturedStderr();
  auto ball = circle(150, 150, 10, BodyKind::Dynamic);
  std::vector<int> elements;
  ball->addCollisionListener([&](const CollisionEvent& e) {
    if (e.phase == CollisionPhase::Began)
      elements.insert(elements.end(), {e.targetElement, e.otherElement});
  });
  rt.ticks(30);
  // Places count from 1. The ball comes down at x = 150, on the right half, which was third in the
  // list, so its element is 3 and not 2.
  EXPECT_EQ(elements, (std::vector<int>{1, 3}));
}

TEST_F(CollisionTest, AHandlerMayRemoveChangeKindSetVelocityAndJoin) {
  auto floor = named(box(100, 200, 200, 20, BodyKind::Static), "floor");
  auto star = named(circle(100, 150, 5, BodyKind::Static, sensor()), "star");
  auto teleport = named(box(100, 180, 40, 10, BodyKind::Static, sensor()), "teleport");
  // On its way down the ball meets the star first, then the teleport, whose top at 175 it reaches
  // before the floor at 190.
  auto ball = named(circle(100, 100, 10, BodyKind::Dynamic), "player");
  std::shared_ptr<PivotJoint> pin;
  ball->addCollisionListener([&](const CollisionEvent& e) {
    if (e.phase != CollisionPhase::Began) return;
    if (e.other->name == "star") e.other->removeSelf();
    if (e.other->name == "teleport") {
      // A kinematic body is not pulled by gravity, but it would go on at its falling speed, so the
      // velocity is set to zero as well.
      ball->setKind(BodyKind::Kinematic);
      ball->setLinearVelocity({0, 0});
      pin = physics().newPivotJoint(*floor, *ball, {100, 175});
    }
  });
  rt.ticks(60);
  EXPECT_TRUE(star->isRemoved());
  EXPECT_EQ(ball->kind(), BodyKind::Kinematic);
  ASSERT_NE(pin, nullptr);
  EXPECT_FALSE(pin->isRemoved());
  double y = ball->owner()->y;
  // Ten more ticks show that the ball stays exactly where the handler stopped it, with the joint
  // in place.
  rt.ticks(10);
  EXPECT_DOUBLE_EQ(ball->owner()->y, y);
  EXPECT_LT(y, 190);
}

TEST_F(CollisionTest, EventsOfABodyRemovedEarlierInTheSameDispatchAreDropped) {
  auto ball = named(circle(100, 100, 10, BodyKind::Dynamic), "player");
  auto left = named(circle(95, 100, 5, BodyKind::Static, sensor()), "star");
  auto right = named(circle(105, 100, 5, BodyKind::Static, sensor()), "star");
  DisplayObjectPtr stars[] = {left->owner(), right->owner()};
  // Both stars begin touching the ball in the first step; whichever comes first takes the other.
  ball->addCollisionListener([&](const CollisionEvent& e) {
    log.push_back(line(e));
    // Only a began event removes the other star. The ended event that comes later must leave the
    // survivor alone.
    if (e.phase == CollisionPhase::Began) (e.other == stars[0] ? stars[1] : stars[0])->removeSelf();
  });
  int global = 0;
  physics().addCollisionListener([&](const CollisionEvent&) { ++global; });
  rt.ticks(1);
  EXPECT_EQ(log, std::vector<std::string>{"player began star"});
  // The dropped event must not reach the global listeners either, or the count would be 2.
  EXPECT_EQ(global, 1);
  // Exactly one star is gone. Which one depends on the order of the contacts, so the test does not
  // say.
  EXPECT_NE(left->isRemoved(), right->isRemoved());
  rt.ticks(30);
  EXPECT_EQ(log.size(), 2u);  // the survivor's ended, once the ball falls away
}

TEST_F(CollisionTest, APreCollisionHandlerMayDisableTheContact) {
  auto floor = named(box(100, 200, 200, 20, BodyKind::Static), "floor");
  auto ball = named(circle(100, 150, 10, BodyKind::Dynamic), "player");
  int calls = 0;
  ball->addPreCollisionListener([&](const PreCollisionEvent& e) {
    ++calls;
    EXPECT_TRUE(physics().isLocked());
    EXPECT_EQ(e.other->name, "floor");
    // Box2D enables a contact again at every step, so the handler has to switch it off each time
    // it is called while the two overlap.
    e.setEnabled(false);
    EXPECT_FALSE(e.isEnabled());
  });
  rt.ticks(40);
  EXPECT_GT(calls, 0);
  // With no push from the floor the ball falls freely for the 40 ticks, well past the floor's
  // lower edge at 210.
  EXPECT_GT(ball->owner()->y, 220);
}

TEST_F(CollisionTest, APostCollisionHandlerReadsTheImpulse) {
  box(100, 200, 200, 20, BodyKind::Static);
  auto ball = circle(100, 150, 10, BodyKind::Dynamic);
  double strongest = 0;
  // Keeps the largest impulse, since a ball at rest goes on reporting a small one of about 0.11
  // N·s a step, just enough to carry its weight.
  physics().addPostCollisionListener(
      [&](const PostCollisionEvent& e) { strongest = std::max(strongest, e.normalImpulse); });
  rt.ticks(40);
  // A fall of 30 points (1 m) lands at sqrt(2 g h); without bounce the floor takes about
  // that momentum in one step.
  double momentum = ball->mass() * std::sqrt(2 * 9.8 * 1);
  EXPECT_GT(strongest, 0.8 * momentum);
  EXPECT_LT(strongest, 1.3 * momentum);
}

TEST_F(CollisionTest, InsideTheStepRemovalWaitsAndChangesAreRefused) {
  auto floor = box(100, 200, 200, 20, BodyKind::Static);
  // With radius 10 the ball already touches the floor's top at 190, so the handler runs in the
  // first step.
  auto ball = circle(100, 180, 10, BodyKind::Dynamic);
  auto other = circle(300, 100, 10, BodyKind::Dynamic);
  std::shared_ptr<WeldJoint> weld;
  std::shared_ptr<Body> added;
  ball->addPreCollisionListener([&](const PreCollisionEvent& e) {
    // The removal is asked for while Box2D is still solving this contact, so it has to wait for
    // the end of the step. The joint and the new body are refused at once and come back null.
    e.target->removeSelf();
    ball->setKind(BodyKind::Static);
    weld = physics().newWeldJoint(*floor, *other, {300, 100});
    added = physics().addBody(rt.engine().display().newCircle(level.get(), 0, 0, 5),
                              BodyKind::Dynamic, {{CircleShape{5}}});
  });
  testing::internal::CaptureStderr();
  rt.ticks(1);
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(ball->isRemoved());
  EXPECT_EQ(weld, nullptr);
  EXPECT_EQ(added, nullptr);
  // The floor and the far ball are left; the removed ball and the refused one do not count.
  EXPECT_EQ(physics().bodyCount(), 2u);
  rt.ticks(1);
}

// Bodies falling freely side by side, far from the contact: one is changed from inside the step,
// its twin is left alone, and afterwards nothing may tell them apart.
TEST_F(CollisionTest, InsideTheStepABodyCanOnlyBeRead) {
  box(100, 200, 200, 20, BodyKind::Static);
  auto ball = circle(100, 180, 10, BodyKind::Dynamic);
  auto twin = circle(400, 0, 10, BodyKind::Dynamic);
  auto changedBefore = circle(400, 0, 10, BodyKind::Dynamic);
  auto changedAfter = circle(400, 0, 10, BodyKind::Dynamic);
  for (auto& b : {twin, changedBefore, changedAfter})
    b->setSensor(true);  // falling through one another
  // Each value differs from what the body has, so a setter that got through would show in the
  // comparison with the twin or in one of the flags below.
  auto changeEverything = [](Body& b) {
    b.setLinearVelocity({300, -300});
    b.setAngularVelocity(720);
    b.applyForce({50, -50}, {400, 0});
    b.applyLinearImpulse({5, -5}, {400, 0});
    b.setSensor(false);
    b.setAwake(false);
    b.setLinearDamping(3);
    b.setAngularDamping(3);
    b.setBullet(true);
    b.setSleepingAllowed(false);
    b.setFixedRotation(true);
  };
  ball->addPreCollisionListener(
      [&](const PreCollisionEvent&) { changeEverything(*changedBefore); });
  ball->addPostCollisionListener(
      [&](const PostCollisionEvent&) { changeEverything(*changedAfter); });
  testing::internal::CaptureStderr();
  // The later steps matter too: a force or a speed that was kept and applied after the step would
  // move the body away from its twin.
  rt.ticks(3);
  std::string traces = testing::internal::GetCapturedStderr();
#ifndef NDEBUG
  EXPECT_NE(traces.find("setLinearVelocity inside the step is refused"), std::string::npos)
      << traces;
#endif
  for (const auto& changed : {changedBefore, changedAfter}) {
    SCOPED_TRACE(changed == changedBefore ? "pre-collision" : "post-collision");
    // Exact equality is fair here, as the bodies start the same and go through the same
    // arithmetic.
    EXPECT_EQ(changed->owner()->x, twin->owner()->x);
    EXPECT_EQ(changed->owner()->y, twin->owner()->y);
    EXPECT_EQ(changed->linearVelocity().y, twin->linearVelocity().y);
    EXPECT_EQ(changed->angularVelocity(), twin->angularVelocity());
    EXPECT_TRUE(changed->isSensor());
    EXPECT_TRUE(changed->isAwake());
    EXPECT_EQ(changed->linearDamping(), twin->linearDamping());
    EXPECT_EQ(changed->angularDamping(), twin->angularDamping());
    EXPECT_FALSE(changed->isBullet());
    EXPECT_TRUE(changed->isSleepingAllowed());
    EXPECT_FALSE(changed->isFixedRotation());
  }
}

}  // namespace
}  // namespace engine
