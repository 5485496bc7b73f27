/*
 * Checks when ice and crates make their own collision sound: first the speed rule by itself, then
 * in loaded levels stepped tick by tick, where the plays on a channel are counted.
 */
#include "objects/level_object.h"

#include <gtest/gtest.h>

#include "engine/physics/physics_world.h"
#include "level_fixture.h"

using namespace zumbo;
using namespace level_test;

namespace {

constexpr int kIceChannel = 4;
constexpr int kCrateChannel = 6;

class IceAndCrates : public LevelTest {};

TEST(IceAndCrateRules, OnlyTheirOwnSpeedBeyond30SoundsAlongEitherAxis) {
  struct Case {
    engine::Point velocity;
    bool sounds;
  };
  // The limit is exclusive and each axis is judged alone, whatever its sign: 30, 30 stays silent
  // although its length is about 42, while 30.01 along one axis is enough.
  for (const Case c : {Case{{0, 0}, false}, Case{{30, 30}, false}, Case{{-30, -30}, false},
                       Case{{30.01, 0}, true}, Case{{0, -31}, true}, Case{{-500, 2}, true}})
    EXPECT_EQ(isMovingAudibly(c.velocity), c.sounds) << c.velocity.x << ", " << c.velocity.y;
}

TEST_F(IceAndCrates, FallingIceAndCratesSoundWhenTheyLand) {
  ASSERT_TRUE(level.load_level(kNoStrips));
  // Zero plays after ten ticks show that loading the level makes no sound; the next 50 give the
  // blocks time to land.
  runtime.ticks(10);
  EXPECT_EQ(plays(kIceChannel), 0);
  EXPECT_EQ(plays(kCrateChannel), 0);
  runtime.ticks(50);
  EXPECT_GE(plays(kIceChannel), 1) << "the falling ice block hit the floor";
  EXPECT_GE(plays(kCrateChannel), 1) << "the falling crate hit the floor";
}

// A crate flies at a block: named "player" it is the ball, whose handler plays its own sound.
TEST_F(IceAndCrates, ACrateHittingTheBallMakesNoSoundOfItsOwn) {
  for (const char* name : {"player", "rock"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(level.load_level(kSprings));
    // The count covers the whole crate channel, so the other crates are stopped to keep their
    // collisions out of it.
    for (const char* other : {"crate_0", "crate_90", "crate_180", "crate_360"}) {
      body(sprite(other))->setLinearVelocity({0, 0});
    }
    sprite("crate_360")->x += 200;  // off the spring it rests on
    // In the way of crate_270, which flies right at 300 points per second.
    auto block = runtime.engine().display().newRect(game.levelGroup.get(), 820, 300, 20, 40);
    // Only the name differs between the two passes, so it alone decides whether the crate sounds.
    block->name = name;
    block->x = 830;
    block->y = 320;
    ASSERT_NE(
        runtime.engine().physics().addBody(block, engine::BodyKind::Static,
                                           {engine::FixtureDef{engine::PolygonShape::box(20, 40)}}),
        nullptr);
    runtime.ticks(10);
    EXPECT_EQ(plays(22), 0) << "the crate never reached its spring";
    EXPECT_EQ(plays(kCrateChannel) > 0, std::string(name) != "player");
    // Unloading lets the second pass start again with crate_270 in flight.
    level.unload_level();
  }
}

}  // namespace
