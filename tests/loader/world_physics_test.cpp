/*
 * Loads level files, builds their records into the engine's physics world and checks the resulting
 * bodies, boundary lines, collision callbacks and joints. A test usually goes from load() to an
 * instantiate call that takes physics(), then looks objects up by unique name and reads the
 * engine's side through bodyOf() or a joint's physicJoint. The physics world belongs to the
 * fixture's runtime and not to a level, so body and joint counts taken after removeSelf() show
 * whether the level took its own away. The tests that simulate call physics().start() before they
 * run ticks.
 */
#include <cmath>

#include "engine/physics/physics_world.h"
#include "world_fixture.h"

using namespace loader;

namespace {

// Gives null both for a null object and for one without a Body attached, so a lookup that may fail
// can be passed straight in.
engine::Body* bodyOf(const engine::DisplayObjectPtr& object) {
  return object ? object->attachment<engine::Body>() : nullptr;
}

// Expected masses are areas in square points divided by 900, which amounts to 30 points a metre
// and a density of 1. The player's circle of radius 10 gives 314.16 / 900, about 0.349.
constexpr double kSquarePointsPerSquareMetre = 30 * 30;

}  // namespace

class WorldPhysicsTest : public WorldTest {
 protected:
  engine::PhysicsWorld& physics() { return runtime.engine().physics(); }
};

TEST_F(WorldPhysicsTest, SpriteBodiesTakeTheirShapeKindAndFlagsFromTheRecord) {
  auto ts = load("world_level.ptss");
  ts->instantiateObjects(physics());
  engine::Body* player = bodyOf(ts->spriteWithUniqueName("player"));
  ASSERT_TRUE(player);
  EXPECT_EQ(player->kind(), engine::BodyKind::Dynamic);
  EXPECT_NEAR(player->mass(), M_PI * 10 * 10 / kSquarePointsPerSquareMetre, 1e-4)
      << "no fixtures and no IsCircle: a circle of half the size";
  EXPECT_TRUE(player->isBullet());
  EXPECT_FALSE(player->isSleepingAllowed());
  EXPECT_NEAR(player->linearDamping(), 0.5, 1e-6);
  EXPECT_NEAR(player->angularDamping(), 0.25, 1e-6);
  EXPECT_NEAR(player->linearVelocity().x, 30, 1e-4);
  EXPECT_NEAR(player->angularVelocity(), 45, 1e-3);

  engine::Body* crate = bodyOf(ts->spriteWithUniqueName("crate"));
  ASSERT_TRUE(crate);
  // The border takes 2 off the width and 1 off the height before the scale applies: 38 * 2 * 19 =
  // 1444 square points, a mass of about 1.604.
  EXPECT_NEAR(crate->mass(), (40 - 2) * 2 * (20 - 1) / kSquarePointsPerSquareMetre, 1e-4)
      << "a box less half the border, times the scale";

  engine::Body* poly = bodyOf(ts->spriteWithUniqueName("poly"));
  ASSERT_TRUE(poly);
  EXPECT_EQ(poly->fixtureCount(), 2);
  // The scale has to reach the fixtures and not just the picture: 400 square points become 800,
  // and 800 / 900 is about 0.889.
  EXPECT_NEAR(poly->mass(), 2 * 400 / kSquarePointsPerSquareMetre, 1e-4)
      << "two triangles of 200 square points, doubled in x";

  EXPECT_EQ(bodyOf(ts->spriteWithUniqueName("ghost")), nullptr) << "type 3 has no body";
}

TEST_F(WorldPhysicsTest, BezierShapesGetTileOrSegmentBodiesButPathsAndType3None) {
  auto ts = load("world_level.ptss");
  ts->instantiateObjects(physics());
  auto ground = ts->bezierNodeWithUniqueName("ground")->shape;
  engine::Body* body = bodyOf(ground);
  ASSERT_TRUE(body);
  EXPECT_EQ(body->fixtureCount(), 1) << "one tile polygon";
  EXPECT_EQ(ground->tsUniqueName, "ground");
  EXPECT_EQ(ground->tsTag, 4);
  engine::Body* rail = bodyOf(ts->bezierNodeWithUniqueName("rail")->shape);
  ASSERT_TRUE(rail);
  EXPECT_EQ(rail->kind(), engine::BodyKind::Kinematic);
  EXPECT_EQ(rail->fixtureCount(), 2) << "one segment per straight curve";
  EXPECT_EQ(bodyOf(ts->bezierNodeWithUniqueName("track")->shape), nullptr);
  EXPECT_EQ(bodyOf(ts->bezierNodeWithUniqueName("decor")->shape), nullptr);
}

TEST_F(WorldPhysicsTest, BoundaryLinesLieLowestAndHoldBodiesIn) {
  auto ts = load("world_level.ptss");
  ASSERT_TRUE(ts->hasPhysicBoundaries());
  // Creating the lines before the objects makes them children 1 to 4 of the director, beneath
  // whatever instantiateObjects() adds afterwards.
  auto lines = ts->createPhysicBoundaries(physics());
  ts->instantiateObjects(physics());
  ASSERT_EQ(lines.size(), 4u);
  std::vector<std::string> names;
  // child() counts from 1, while the vector of names counts from 0.
  for (int i = 1; i <= 4; ++i) names.push_back(ts_objectOf(director->child(i).get())->tsUniqueName);
  EXPECT_EQ(names, (std::vector<std::string>{
                       "TS_PHYSIC_BOUNDARIES_TOP", "TS_PHYSIC_BOUNDARIES_LEFT",
                       "TS_PHYSIC_BOUNDARIES_RIGHT", "TS_PHYSIC_BOUNDARIES_BOTTOM"}));
  EXPECT_EQ(ts_objectOf(lines[0].get())->tsTag, 1);
  EXPECT_EQ(ts_objectOf(lines[3].get())->tsTag, WATER);
  EXPECT_FALSE(lines[0]->isVisible);
  auto untagged = ts->spritesWithTag(DEFAULT_TAG);
  EXPECT_EQ(std::count(untagged.begin(), untagged.end(), lines[1]), 1) << "boundary lines too";

  ts->setGravity(physics());
  EXPECT_NEAR(physics().gravity().y, 10, 1e-6) << "the tool's y points up";
  physics().start();
  runtime.ticks(90);
  // Display y grows downwards, so falling means a larger y. The two bounds below require that the
  // player really dropped and that it did not pass through the line.
  auto player = ts->spriteWithUniqueName("player");
  EXPECT_GT(player->y, 250);
  EXPECT_LT(player->y, 320) << "stopped by the bottom line";
  ts->removeSelf();
  // The boundary bodies count too, so removing the level has to take them along with those of the
  // sprites.
  EXPECT_EQ(physics().bodyCount(), 0u);
}

TEST_F(WorldPhysicsTest, LevelsWithoutBoundariesGravityOrWorldSaySo) {
  auto flat = load("world_collide.ptss");  // a boundary rectangle of width 0
  EXPECT_FALSE(flat->hasPhysicBoundaries());
  EXPECT_TRUE(flat->createPhysicBoundaries(physics()).empty());
  // Width 0 counts as no boundary at all, and the rectangle comes back empty. A caller has to test
  // it before reading its size.
  EXPECT_FALSE(flat->getPhysicBoundariesRect());
  auto bare = load("world_retina.ptss");
  EXPECT_FALSE(bare->hasPhysicBoundaries());
  EXPECT_TRUE(bare->isGravityZero());
  EXPECT_FALSE(bare->getGameWorldRect());
  auto level = load("world_level.ptss");
  EXPECT_FALSE(level->isGravityZero());
  EXPECT_DOUBLE_EQ(level->getGameWorldRect()->size.width, 960);
  EXPECT_DOUBLE_EQ(level->getPhysicBoundariesRect()->size.height, 320);
}

TEST_F(WorldPhysicsTest, CollisionsReachTheHandlerOfEitherTagOrderWithItsFirstTagAsSpriteA) {
  auto ts = load("world_collide.ptss");
  ts->instantiateObjects(physics());
  ts->useTessaroCollisionHandling(physics());
  std::vector<int> firstTags;
  int preCalls = 0;
  // The two registrations name the same pair of tags in opposite order. Each handler must get the
  // sprites in its own order, whichever way round the engine reports the contact.
  ts->registerBeginOrEndCollisionCallbackBetweenTags(SPRING, STAR, [&](const auto& e) {
    // One callback serves both the beginning and the end of a contact, so the phase has to be
    // checked to count beginnings alone.
    if (e.event.phase == engine::CollisionPhase::Began)
      firstTags.push_back(ts_objectOf(e.spriteA.get())->tsTag);
  });
  ts->registerPreColisionCallbackBetweenTags(STAR, SPRING, [&](const auto& e) {
    EXPECT_EQ(ts_objectOf(e.spriteA.get())->tsTag, STAR);
    ++preCalls;
  });
  physics().start();
  runtime.ticks(30);
  // Without this check a run with no contact would pass the next comparison, as 0 equals 0.
  ASSERT_FALSE(firstTags.empty()) << "the star fell on the spring";
  EXPECT_EQ(std::count(firstTags.begin(), firstTags.end(), SPRING), firstTags.size())
      << "registered only for (spring, star), so the spring is always sprite A";
  EXPECT_GT(preCalls, 0);
  ts->cancelPreCollisionCallbackBetweenTags(STAR, SPRING);
  int before = preCalls;
  runtime.ticks(5);
  EXPECT_EQ(preCalls, before);
}

TEST_F(WorldPhysicsTest, NewPhysicalObjectsHaveBodiesAndTheSharedCount) {
  auto ts = load("world_level.ptss");
  auto plain = ts->newSpriteWithUniqueName("crate");
  // Both kinds of new object draw on one counter, so this one is number 2 although its prefix
  // differs. Order 1 makes it the director's first child even though it was created second.
  auto solid = ts->newObjectWithUniqueNameOrderedZ("crate", physics(), 1);
  EXPECT_EQ(plain->tsUniqueName, "NEW_crate_1");
  EXPECT_EQ(solid->tsUniqueName, "NEW_PHYSICAL_crate_2");
  EXPECT_EQ(bodyOf(plain), nullptr);
  EXPECT_TRUE(bodyOf(solid));
  EXPECT_EQ(director->child(1), solid);
}

TEST_F(WorldPhysicsTest, JointsOfEveryKindWithTheirSettings) {
  auto ts = load("world_joints.ptss");
  ts->instantiateObjects(physics());
  // These names must yield null after the build instead of a joint.
  for (const char* missing : {"gears", "odd", "self", "orphan", "bodiless"})
    EXPECT_EQ(ts->jointWithUniqueName(missing), nullptr) << missing;
  struct Case {
    const char* name;
    const char* type;
  };
  for (Case c : {Case{"rope", "distance"}, Case{"centred", "distance"}, Case{"hinge", "pivot"},
                 Case{"slide", "piston"}, Case{"lift", "pulley"}, Case{"axle", "wheel"},
                 Case{"glue", "weld"}, Case{"brake", "friction"}}) {
    auto joint = ts->jointWithUniqueName(c.name);
    ASSERT_TRUE(joint) << c.name;
    EXPECT_EQ(joint->type, c.type);
  }
  auto rope = ts->jointWithUniqueName("rope")->physicJoint;
  // The offset of 10 is stretched to 20 by the scale, which puts the anchor at 120 for a sprite at
  // x 100.
  EXPECT_NEAR(rope->anchorA().x, 120, 1e-3) << "(10, 0) on a sprite of scale 2 in x";
  auto centred = ts->jointWithUniqueName("centred")->physicJoint;
  EXPECT_NEAR(centred->anchorA().x, 100, 1e-3);
  EXPECT_NEAR(centred->anchorB().y, 100, 1e-3) << "anchors on the positions";
  // Motor and limits are read through the concrete joint type, hence the casts from the common
  // physicJoint pointer.
  auto hinge =
      std::dynamic_pointer_cast<engine::PivotJoint>(ts->jointWithUniqueName("hinge")->physicJoint);
  EXPECT_NEAR(hinge->motorSpeed(), -2, 1e-4);
  EXPECT_NEAR(hinge->lowerLimit(), -30, 1e-3);
  EXPECT_NEAR(hinge->upperLimit(), 45, 1e-3);
  auto slide =
      std::dynamic_pointer_cast<engine::PistonJoint>(ts->jointWithUniqueName("slide")->physicJoint);
  EXPECT_NEAR(slide->lowerLimit(), -20, 1e-3);
  EXPECT_NEAR(slide->upperLimit(), 30, 1e-3);
  EXPECT_NEAR(slide->motorSpeed(), -3, 1e-4);
  auto brake = std::dynamic_pointer_cast<engine::FrictionJoint>(
      ts->jointWithUniqueName("brake")->physicJoint);
  EXPECT_NEAR(brake->maxForce(), 5, 1e-4);
  EXPECT_NEAR(brake->maxTorque(), 3, 1e-4);

  EXPECT_EQ(ts->jointsWithTag(2).size(), 2u);
  // Held here because the loader forgets the joint on the next line. Removing a weld by type drops
  // only the loader's entry, and the engine's joint lasts until removeSelf() takes its bodies; the
  // rope, removed by name, goes at once.
  auto glue = ts->jointWithUniqueName("glue")->physicJoint;
  ts->removeAllJointsWithType("weld");
  EXPECT_EQ(ts->jointWithUniqueName("glue"), nullptr);
  EXPECT_FALSE(glue->isRemoved()) << "a weld goes with its bodies";
  ts->removeJointWithUniqueName("rope");
  EXPECT_TRUE(rope->isRemoved());
  ts->removeSelf();
  EXPECT_TRUE(glue->isRemoved());
  EXPECT_EQ(physics().jointCount(), 0u);
}

TEST_F(WorldPhysicsTest, JointsAreNotBuiltWithoutPhysics) {
  auto ts = load("world_joints.ptss");
  ts->instantiateSprites();
  EXPECT_EQ(ts->jointWithUniqueName("rope"), nullptr);
  EXPECT_EQ(physics().bodyCount(), 0u);
}

TEST(WorldJoint, CustomValuesAreTheCallersOwn) {
  TSJoint joint;
  EXPECT_FALSE(joint.customValueForKey("k").has_value());
  joint.setCustomValue(7, "k");
  // The value travels as a std::any, so the cast must name the exact stored type: 7 is held as an
  // int, and asking for a long would throw.
  EXPECT_EQ(std::any_cast<int>(joint.customValueForKey("k")), 7);
}

TEST_F(WorldPhysicsTest, BuildingIntoAGroupNeedsTheConfiguration) {
  auto other = runtime.engine().display().newGroup();
  auto ts = load("world_level.ptss");
  ts->instantiateObjectsInGroup(physics(), other);
  // The configuration holds the group weakly, hence the lock(). The group passed in takes the
  // director's place there, so the level's objects land in it and the director stays empty.
  EXPECT_EQ(config.directorGroup.lock(), other);
  EXPECT_EQ(other->numChildren(), 14);
  EXPECT_EQ(director->numChildren(), 0);

  auto unconfigured = TessaroLoader::initWithContentOfFile({runtime.engine()}, "world_level.ptss");
  EXPECT_TRUE(unconfigured->records().TSSprites.empty()) << "nothing is read without it";
  unconfigured->instantiateObjectsInGroup(physics(), other);
  EXPECT_TRUE(unconfigured->notUsed()) << "and nothing is built";
}
