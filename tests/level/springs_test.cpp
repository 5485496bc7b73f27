/*
 * Checks the springs that throw crates, first their rules by rotation as plain functions, then in
 * loaded levels with real contacts. A touch on an armed spring clears isSpringCollisionActive,
 * plays a sound, may set the crate's velocity and push the plate, and starts the timer that arms
 * the spring again. The tests follow that flag tick by tick and count the sounds, because a touch
 * during the disarmed time is still heard but launches nothing. The last test unloads the level at
 * various points of this cycle.
 */
#include "objects/spring.h"

#include <gtest/gtest.h>

#include <cmath>

#include "level_fixture.h"

using namespace zumbo;
using namespace level_test;

namespace {

constexpr int kSpringChannel = 22;

class Springs : public LevelTest {
 protected:
  void loadSprings() { ASSERT_TRUE(level.load_level(kSprings)); }
  // Dereferences without a check, so the name must belong to a spring of the level that is loaded.
  SpringState& state(const std::string& spring) { return *sprite(spring)->findData<SpringState>(); }
  engine::Body& crate(int rotation) { return *body(sprite("crate_" + std::to_string(rotation))); }
  /// Only the crate of `rotation` flies; the others stand still, the resting one out of reach.
  void onlyCrate(int rotation) {
    // Stops the flying crates before they reach their springs, so the sounds counted and the stash
    // entries come from one spring alone.
    for (int r : {0, 90, 180, 270, 360})
      if (r != rotation) crate(r).setLinearVelocity({0, 0});
    if (rotation != 360) sprite("crate_360")->x += 200;
  }
  /// Ticks until the spring has launched something; the ticks it took, or -1.
  int tickUntilLaunch(const std::string& spring, int limit = 30) {
    // The spring must be armed on entry, or the first tick already counts as a launch. Stepping
    // singly hands control back on the very tick of the launch, before later ticks change the
    // velocity. The default limit is one second.
    for (int t = 1; t <= limit; ++t) {
      runtime.ticks(1);
      if (!state(spring).isSpringCollisionActive) return t;
    }
    return -1;
  }
};

TEST(SpringRules, PlateOffsetLaunchAndPushByRotation) {
  struct Case {
    double rotation;
    engine::Point offset;
    // Empty means that this rotation leaves the velocity, or below it the plate, as it is.
    std::optional<engine::Point> launched;  // from a velocity of (7, 9)
    std::optional<engine::Point> push;
  };
  // A quarter turn replaces one component and keeps the other: from (7, 9), rotation 0 gives (7,
  // 2500) and 90 gives (1000, 9). Angles are matched as they stand and not normalised, so -90 is
  // not treated as 270 and, like 45, has no effect at all.
  const Case cases[] = {
      {0, {-20, -4}, engine::Point{7, 2500}, engine::Point{0, -19}},
      {90, {4, -20}, engine::Point{1000, 9}, engine::Point{19, 0}},
      {180, {20, 4}, engine::Point{7, -1000}, engine::Point{0, 19}},
      {270, {-4, 20}, engine::Point{-1000, 9}, engine::Point{-19, 0}},
      {45, {0, 0}, std::nullopt, std::nullopt},
      {-90, {0, 0}, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rotation);
    engine::Point offset = springPlateOffset(c.rotation);
    EXPECT_EQ(offset.x, c.offset.x);
    EXPECT_EQ(offset.y, c.offset.y);
    auto launched = springLaunchVelocity(c.rotation, {7, 9});
    // Fatal, so that the comparison below never reads an empty expected value.
    ASSERT_EQ(launched.has_value(), c.launched.has_value());
    if (launched) {
      EXPECT_EQ(launched->x, c.launched->x);
      EXPECT_EQ(launched->y, c.launched->y);
    }
    auto push = springPlatePush(c.rotation);
    ASSERT_EQ(push.has_value(), c.push.has_value());
    if (push) {
      EXPECT_EQ(push->x, c.push->x);
      EXPECT_EQ(push->y, c.push->y);
    }
  }
}

// Four crates fly at the plates of four springs turned four ways and meet them in one tick.
TEST_F(Springs, ALaunchSetsTheVelocityByTheRotationPushesThePlateAndRearms) {
  loadSprings();
  struct Case {
    int rotation;
    bool setsX;  // which component the spring sets
    double value;
    engine::Point push;
  };
  const Case cases[] = {{0, false, 2500, {0, -19}},
                        {90, true, 1000, {19, 0}},
                        {180, false, -1000, {0, 19}},
                        {270, true, -1000, {-19, 0}}};
  // This crate rests on a fifth spring and would set it off on the first tick, adding its own
  // sound and timer to those checked here.
  sprite("crate_360")->x += 200;
  // Kept from before the launch, since the plates are later compared with their start both when
  // pushed out and when back.
  std::map<int, engine::Point> plateStart;
  for (const Case& c : cases) {
    auto plate = state("spring_" + std::to_string(c.rotation)).virtualSpring;
    plateStart[c.rotation] = {plate->x, plate->y};
  }
  // Watches one spring only; the loop below confirms that the other three were disarmed by the
  // same tick.
  int launchTick = tickUntilLaunch("spring_0");
  ASSERT_GT(launchTick, 0);
  const int soundsAtLaunch = plays(kSpringChannel);
  // A lower bound, because the end of a touch plays the sound too and may fall on the same tick as
  // a launch.
  EXPECT_GE(soundsAtLaunch, 4);
  EXPECT_TRUE(game.timerStash.contains("deactivateSpringCollisionTimer"));
  EXPECT_TRUE(game.transitionStash.contains("moveSpringTransition"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rotation);
    auto name = "spring_" + std::to_string(c.rotation);
    EXPECT_FALSE(state(name).isSpringCollisionActive) << "all four met their springs at once";
    engine::Point v = crate(c.rotation).linearVelocity();
    EXPECT_FLOAT_EQ(c.setsX ? v.x : v.y, c.value);
    EXPECT_NEAR(c.setsX ? v.y : v.x, 0, 1e-3) << "the other component stays as it was";
    EXPECT_EQ(sprite(name)->animationName(), "springAnimation");
    EXPECT_TRUE(sprite(name)->isPlaying());
  }
  // Rounded up to four ticks of a thirtieth of a second, about 133 ms, when the plates are fully
  // pushed out. The plate of spring_90, for one, stands 19 points to the right of its start.
  runtime.advanceMs(130);
  for (const Case& c : cases) {
    auto plate = state("spring_" + std::to_string(c.rotation)).virtualSpring;
    EXPECT_NEAR(plate->x, plateStart[c.rotation].x + c.push.x, 1e-9) << c.rotation;
    EXPECT_NEAR(plate->y, plateStart[c.rotation].y + c.push.y, 1e-9) << c.rotation;
  }
  runtime.advanceMs(100);  // 233 ms after the launch: still disarmed
  EXPECT_FALSE(state("spring_90").isSpringCollisionActive);
  // The eighth tick after the launch. Seven ticks still left the springs disarmed, so the re-arm
  // time lies between 233 and 266 ms.
  runtime.ticks(1);  // 266 ms: armed again, the plate back home
  for (const Case& c : cases) {
    auto name = "spring_" + std::to_string(c.rotation);
    EXPECT_TRUE(state(name).isSpringCollisionActive) << c.rotation;
    EXPECT_NEAR(state(name).virtualSpring->x, plateStart[c.rotation].x, 1e-9) << c.rotation;
    EXPECT_NEAR(state(name).virtualSpring->y, plateStart[c.rotation].y, 1e-9) << c.rotation;
  }
}

TEST_F(Springs, TwoTouchesWithinTheRearmTimeSoundTwiceAndLaunchOnce) {
  loadSprings();
  onlyCrate(90);
  ASSERT_GT(tickUntilLaunch("spring_90"), 0);
  EXPECT_EQ(plays(kSpringChannel), 1);
  engine::Point launched = crate(90).linearVelocity();
  runtime.ticks(3);  // the crate flies off at once: the contact ends while disarmed
  // The first sound is for the start of the touch, the second for its end. The spring is disarmed
  // by then, so the end sets no velocity, which the next check confirms.
  EXPECT_EQ(plays(kSpringChannel), 2);
  EXPECT_FLOAT_EQ(crate(90).linearVelocity().x, launched.x);
  EXPECT_FALSE(state("spring_90").isSpringCollisionActive);
}

TEST_F(Springs, TheEndOfATouchLongerThanTheRearmTimeLaunchesAgain) {
  loadSprings();
  onlyCrate(360);  // rests on its spring from the start; a full turn sets no velocity
  auto plate = state("spring_360").virtualSpring;
  // The crate already touches its spring, so the first tick sets it off. Only the flag, the timer
  // and the sound follow, because 360 is not treated as 0.
  ASSERT_EQ(tickUntilLaunch("spring_360", 2), 1);
  EXPECT_EQ(plays(kSpringChannel), 1);
  EXPECT_EQ(crate(360).linearVelocity().y, 0) << "any other turn leaves the velocity";
  EXPECT_FALSE(game.transitionStash.contains("moveSpringTransition")) << "and the plate";
  // A turn outside the four known ones gives the plate no offset, so it sits exactly at the
  // spring's own position.
  EXPECT_EQ(plate->x, sprite("spring_360")->x);
  // Longer than the re-arm time, with the crate still lying there: the spring arms again, but
  // without a new start or end of a touch nothing sets it off.
  runtime.advanceMs(300);
  EXPECT_TRUE(state("spring_360").isSpringCollisionActive);
  EXPECT_EQ(plays(kSpringChannel), 1) << "a resting touch sends nothing more";

  // Lifting the crate ends the touch. The spring is armed this time, so the end counts as a launch
  // and brings the second sound.
  crate(360).setLinearVelocity({0, -200});
  ASSERT_GT(tickUntilLaunch("spring_360", 3), 0);
  EXPECT_EQ(plays(kSpringChannel), 2);
}

TEST_F(Springs, ACrateFallingOnAnUprightSpringIsDrivenDownWhileStaticTouchesAreIgnored) {
  ASSERT_TRUE(level.load_level(kNoStrips));
  // "spring_loose" is a dynamic spring lying on the static floor from the start.
  runtime.ticks(20);
  EXPECT_EQ(plays(kSpringChannel), 0);
  EXPECT_TRUE(state("spring_loose").isSpringCollisionActive);
  // The sound count was still 0 after the first 20 ticks, so the crate is still falling and the
  // single sound below belongs to its landing.
  int launch = tickUntilLaunch("spring_up", 40);
  ASSERT_GT(launch, 0);
  EXPECT_EQ(plays(kSpringChannel), 1);
  EXPECT_FLOAT_EQ(body(sprite("crate_on_spring"))->linearVelocity().y, 2500);
}

// The level may end at any tick of a launch: the re-arm timer and the plate's moves must not
// reach the removed world, and the next load starts clean.
TEST_F(Springs, ATeardownAtAnyMomentOfALaunchIsSafe) {
  // Spread over the whole cycle: the plate on its way out up to tick 4, its return up to tick 7,
  // the re-arm on tick 8, and 12 with everything finished.
  for (int ticksAfterLaunch : {0, 1, 3, 4, 5, 7, 8, 12}) {
    SCOPED_TRACE(ticksAfterLaunch);
    loadSprings();
    onlyCrate(0);
    // Weak pointers, so the test itself does not keep the removed objects alive.
    std::weak_ptr<engine::DisplayObject> spring = sprite("spring_0");
    std::weak_ptr<engine::DisplayObject> plate = state("spring_0").virtualSpring;
    ASSERT_GT(tickUntilLaunch("spring_0"), 0);
    runtime.ticks(ticksAfterLaunch);
    level.unload_level();
    EXPECT_EQ(game.timerStash.size(), 0u);
    EXPECT_EQ(game.transitionStash.size(), 0u);
    // Well past the 266 ms of a full cycle, so a timer or transition that outlived the unload
    // would have run by now.
    runtime.advanceMs(400);
    // Something may still hold the object for a while, which is accepted as long as it is marked
    // as removed. A plate that lives on must also have lost its spring state.
    EXPECT_TRUE(spring.expired() || spring.lock()->isRemoved());
    if (auto p = plate.lock()) {
      EXPECT_TRUE(p->isRemoved());
      EXPECT_EQ(p->findData<SpringState>(), nullptr);
    }
  }
  loadSprings();
  onlyCrate(0);
  EXPECT_GT(tickUntilLaunch("spring_0"), 0) << "a fresh level launches again";
}

}  // namespace
