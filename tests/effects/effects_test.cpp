/*
 * Checks how Effects drives the engine's particle facility: which emitter and particle type a
 * weather name creates, how the particles move, and what pause, resume and destroy leave behind.
 * The fixture supplies a level group and a 960 x 640 world, and the tests move the runtime's clock
 * by hand and read the facility directly. A weather starts only while there is a level group,
 * whereas the advance is registered by the first setEffects call whatever its name, outlasts
 * destroy, and goes with the Effects object.
 */
#include "effects/effects.h"

#include <gtest/gtest.h>

#include "game/game.h"
#include "engine/testing/test_runtime.h"

using namespace zumbo;

namespace {

class EffectsTest : public ::testing::Test {
 protected:
  EffectsTest() {
    game.levelGroup = rt.engine().display().newGroup();
    game.world_W = 960;
    game.world_H = 640;
  }
  engine::ParticleFacility& particles() { return rt.engine().particles(); }

  // The order of these three matters: each is built from the one before, and they are destroyed in
  // reverse, so Effects can still take its frame listener off a living engine.
  engine::TestRuntime rt;
  Game game{rt.engine()};
  Effects effects{game};
};

TEST_F(EffectsTest, EachWeatherHasItsEmitterAcrossTheTopOfTheWorld) {
  struct Case {
    const char* name;
    const char* emitter;
    const char* type;
    const char* image;
    double imageSize;
    double lifeTime;
    double rate;
  };
  // The emitter and type names are the keys the facility is asked with below, so they must match
  // those Effects registers letter for letter.
  const Case cases[] = {
      {"snow", "SnowEmmiter", "Snow", "effect_snow.png", 128, 4000, 15},
      {"smoke", "SmokeEmmiter", "Smoke", "effect_smoke.png", 128, 20000, 2},
      {"clouds", "CloudsEmmiter", "Clouds", "effect_clouds.png", 256, 20000, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    effects.setEffects(c.name);
    auto emitter = particles().emitter(c.emitter);
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(emitter->parent(), game.levelGroup.get());
    // Half of the 960 wide world. With the line's radius of 480 checked below, births span x from
    // 0 to 960.
    EXPECT_EQ(emitter->x, 480);
    EXPECT_EQ(emitter->y, 0);
    EXPECT_EQ(emitter->direction, 180);
    EXPECT_TRUE(emitter->looping);
    EXPECT_FALSE(emitter->drawn);
    EXPECT_TRUE(emitter->removeWhenFinished);
    EXPECT_EQ(emitter->attachedCount(), 1u);
    auto type = particles().type(c.type);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->settings.image, c.image);
    EXPECT_NE(type->bitmap, nullptr);
    EXPECT_EQ(type->settings.imageWidth, c.imageSize);
    EXPECT_EQ(type->settings.lifeTime, c.lifeTime);
    EXPECT_EQ(type->settings.emissionShape, engine::EmissionShape::Line);
    EXPECT_EQ(type->settings.emissionRadius, 480);
    EXPECT_EQ(type->settings.alphaStart, 0);
    EXPECT_FALSE(type->settings.killOutsideScreen);
    // Continuous: about `rate` particles a second, born along the top of the world.
    rt.advanceMs(2000);
    // After two seconds snow should count 30 particles, smoke and clouds 4, give or take one. The
    // shortest life is 4000 ms, so none has died yet to lower the count.
    EXPECT_NEAR(static_cast<double>(emitter->particleCount()), 2 * c.rate, 1);
    for (const auto& p : emitter->particles()) {
      EXPECT_GE(p.x, -1);
      EXPECT_LE(p.x, 961);
    }
    // Clears this weather away so that the next case starts with an empty facility.
    effects.destroy();
  }
}

TEST_F(EffectsTest, SnowFallsWithAddedLightAndCloudsStandStill) {
  effects.setEffects("snow");
  effects.setEffects("clouds");
  // A second weather joins the first instead of replacing it.
  EXPECT_EQ(particles().emitterCount(), 2u);
  EXPECT_EQ(particles().type("Snow")->settings.blendMode, engine::BlendMode::Add);
  EXPECT_EQ(particles().type("Clouds")->settings.blendMode, engine::BlendMode::Normal);
  rt.advanceMs(1500);
  for (const auto& p : particles().emitter("SnowEmmiter")->particles()) EXPECT_GT(p.y, 0);
  for (const auto& p : particles().emitter("CloudsEmmiter")->particles()) EXPECT_NEAR(p.y, 0, 1e-9);
}

TEST_F(EffectsTest, AnyOtherNameStartsNothingButTheAdvanceIsRegisteredOnce) {
  // Counted beforehand because the runtime and the game may have listeners of their own; only the
  // difference belongs to Effects.
  std::size_t listeners = rt.engine().frameListeners().size();
  EXPECT_FALSE(effects.isAdvanceRegistered());
  effects.setEffects("");
  effects.setEffects("rain");
  EXPECT_EQ(particles().emitterCount(), 0u);
  EXPECT_TRUE(effects.isAdvanceRegistered());
  effects.setEffects("snow");
  effects.destroy();
  effects.setEffects("smoke");
  // Four setEffects calls with a destroy among them still add a single listener.
  EXPECT_EQ(rt.engine().frameListeners().size(), listeners + 1);
}

TEST_F(EffectsTest, PauseFreezesTheSnowAndResumeLetsItFallOn) {
  effects.setEffects("snow");
  rt.advanceMs(1000);
  auto before = particles().emitter("SnowEmmiter")->particles();
  ASSERT_FALSE(before.empty());
  effects.pause();
  rt.advanceMs(2000);
  auto frozen = particles().emitter("SnowEmmiter")->particles();
  // An equal count shows that the pause stops births as well as movement: two more seconds of snow
  // would have added about 30 flakes.
  ASSERT_EQ(frozen.size(), before.size());
  for (std::size_t i = 0; i < frozen.size(); ++i) {
    EXPECT_EQ(frozen[i].x, before[i].x);
    EXPECT_EQ(frozen[i].y, before[i].y);
  }
  effects.resume();
  rt.advanceMs(200);
  auto moved = particles().emitter("SnowEmmiter")->particles();
  // Only 1200 ms have passed unpaused, well within a flake's 4000 ms, so the first flake is still
  // alive to compare.
  EXPECT_GT(moved.front().y, before.front().y);
}

TEST_F(EffectsTest, DestroyCleansTheWholeFacilityUp) {
  effects.setEffects("snow");
  // An explosion of the ball lives in the same facility.
  particles().defineType("explosion_star", {});
  game.levelGroup->insert(particles().newEmitter("star_emitter", 0, 0, 15, false, false, true));
  particles().attach("star_emitter", "explosion_star", 5, 500, 0);
  particles().start("star_emitter", engine::EmissionMode::OneShot);
  rt.advanceMs(100);
  effects.destroy();
  EXPECT_EQ(particles().emitterCount(), 0u);
  EXPECT_EQ(particles().particleCount(), 0u);
  EXPECT_EQ(particles().type("Snow"), nullptr);
  // Types that Effects did not define go too, so after a destroy the ball's explosion needs its
  // type defined again before it can be used.
  EXPECT_EQ(particles().type("explosion_star"), nullptr);
}

TEST_F(EffectsTest, WithoutALevelNothingStarts) {
  game.levelGroup.reset();
  effects.setEffects("snow");
  EXPECT_EQ(particles().emitterCount(), 0u);
  EXPECT_TRUE(effects.isAdvanceRegistered());
}

TEST(Effects, TheRunsEndTakesTheAdvanceAway) {
  engine::TestRuntime rt;
  Game game{rt.engine()};
  std::size_t listeners = rt.engine().frameListeners().size();
  {
    // The inner block runs the destructor while the engine is still alive. No destroy call is
    // made, so the destructor alone must remove the listener.
    Effects effects{game};
    effects.setEffects("");
    EXPECT_EQ(rt.engine().frameListeners().size(), listeners + 1);
  }
  EXPECT_EQ(rt.engine().frameListeners().size(), listeners);
}

}  // namespace
