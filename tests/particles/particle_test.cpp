/*
 * Checks how particles are born, moved, drawn and removed, first through the ParticleFacility of a
 * running engine and then through spawnParticle() and advanceParticle() alone. In the facility
 * tests a type is defined by name, attached to an emitter with a rate, duration and delay, and
 * started; after that the engine's clock decides where the particles are. update() may be called
 * several times a tick or not at all without changing the outcome, and several tests rest on that.
 * Tests that compare cases call SetUp() again to get a new runtime for each case.
 */
#include <gtest/gtest.h>

#include "engine/particles/particle_facility.h"
#include "engine/testing/test_images.h"
#include "engine/testing/test_runtime.h"

using namespace engine;

namespace {

// A particle that flies right at a steady 100 points a second for 100 s.
ParticleType steadyType() {
  // A life of 100 s outlasts the tests that keep this value, so their particle counts are counts
  // of births. Tests about dying or fading set their own values.
  ParticleType t;
  t.image = "dot.png";
  t.velocityStart = 100;
  t.lifeTime = 100000;
  return t;
}

// The directory is declared before the runtime and so outlives it, which keeps the image files in
// place while the engine exists. SetUp() can run again within a test: it replaces the runtime and
// the level group, and with them the emitters, types and frame listeners of the round before.
class ParticleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(writeTestPng(m_dir.path() + "/dot.png", 8, 8, {{0, 0, 8, 8, 255, 0, 0}}));
    // The temporary directory becomes the resource directory, so a type can name its image simply
    // as dot.png.
    m_rt = std::make_unique<TestRuntime>(TestRuntimeOptions{.resourceDir = m_dir.path()});
    m_level = m_rt->engine().display().newGroup();
  }

  ParticleFacility& particles() { return m_rt->engine().particles(); }

  // An emitter in the level group with one attached type, advanced `perTick` times a tick.
  ParticleEmitterPtr emitterOf(const std::string& name, const ParticleType& type, double rate,
                               double duration, double delay, bool looping = false,
                               double direction = 90) {
    // Type and emitter share one name, which is why attach() gets it twice. Nothing is emitted
    // until the test calls start().
    particles().defineType(name, type);
    auto e = particles().newEmitter(name, 100, 100, direction, looping, false, true);
    // Being a child of the level ties the emitter to it: it scrolls with the group and is removed
    // with it.
    m_level->insert(e);
    EXPECT_TRUE(particles().attach(name, name, rate, duration, delay));
    return e;
  }
  void advanceEachTick(int perTick) {
    // The listener belongs to the current runtime, so it has to be added again after each SetUp().
    // With perTick 0 it calls nothing, and the engine is left to advance the particles by itself.
    m_rt->engine().frameListeners().add([this, perTick](const FrameEvent&) {
      for (int i = 0; i < perTick; ++i) particles().update();
    });
  }
  double now() const { return m_rt->engine().clock().ms(); }

  TempDir m_dir;
  std::unique_ptr<TestRuntime> m_rt;
  GroupPtr m_level;
};

TEST_F(ParticleTest, MovesByElapsedTimeHoweverOftenItIsAskedToAdvanceOrIfNever) {
  for (int perTick : {0, 1, 2, 3}) {
    SCOPED_TRACE("advances per tick: " + std::to_string(perTick));
    SetUp();
    auto e = emitterOf("steady", steadyType(), 1, 100, 0);
    advanceEachTick(perTick);
    particles().start("steady", EmissionMode::OneShot);
    m_rt->advanceMs(1000);
    ASSERT_EQ(e->particleCount(), 1u);
    // Born at x 100, the particle covers 100 points in the second. Were each update() to add a
    // full tick, two calls a tick would bring it to 300.
    EXPECT_NEAR(e->particles()[0].x, 200, 1e-6) << "100 points a second for 1000 ms";
    EXPECT_NEAR(e->particles()[0].age, 1000, 1e-6);
  }
}

TEST_F(ParticleTest, TwoAdvancesInATickGiveTheSameSnowAsOne) {
  ParticleType snow = steadyType();
  snow.velocityVariation = 100;
  snow.directionVariation = 45;
  snow.weight = 0.02;
  snow.velocityChange = -1;
  snow.emissionShape = EmissionShape::Line;
  snow.emissionRadius = 240;
  snow.lifeTime = 4000;
  // One result for each number of advances, indexed by that number. They are kept outside the loop
  // because the next SetUp() replaces the runtime they came from.
  std::vector<Particle> seen[3];
  for (int perTick : {0, 1, 2}) {
    SetUp();
    // The same seed before each run gives the same random draws, so a difference can only come
    // from the number of advances.
    particles().seed(7);
    auto e = emitterOf("snow", snow, 15, 99999, 0, true, 180);
    advanceEachTick(perTick);
    particles().start("snow", EmissionMode::Continuous);
    m_rt->advanceMs(2000);
    seen[perTick] = e->particles();
  }
  // 15 a second over 2 seconds makes 30, and none has died, as each lives 4000 ms.
  ASSERT_EQ(seen[0].size(), 30u) << "15 a second";
  for (int perTick : {1, 2}) {
    ASSERT_EQ(seen[perTick].size(), seen[0].size());
    for (std::size_t i = 0; i < seen[0].size(); ++i) {
      EXPECT_DOUBLE_EQ(seen[perTick][i].x, seen[0][i].x) << perTick;
      EXPECT_DOUBLE_EQ(seen[perTick][i].y, seen[0][i].y) << perTick;
    }
  }
}

TEST_F(ParticleTest, RateDurationDelayModeAndLoopingDecideHowManyAreBorn) {
  struct Case {
    const char* what;
    EmissionMode mode;
    bool looping;
    double rate, duration, delay;
    double atMs;
    std::size_t born;
    bool emitting;
  };
  // A burst gives the whole rate at once, while continuous emission spreads it over a second. With
  // looping, a burst of 5 and a cycle of 500 ms, births fall at 0, 500 and 1000, hence 15 at 1100.
  // The delay comes on top of the duration: 10 a second for 1000 ms after a delay of 500 still
  // gives 10. An emitter waiting out its delay already counts as emitting.
  const Case cases[] = {
      {"burst at start", EmissionMode::OneShot, false, 5, 500, 0, 0, 5, true},
      {"one burst only", EmissionMode::OneShot, false, 5, 500, 0, 2000, 5, false},
      {"burst after delay", EmissionMode::OneShot, false, 5, 500, 300, 200, 0, true},
      {"burst after delay", EmissionMode::OneShot, false, 5, 500, 300, 400, 5, true},
      {"burst each cycle", EmissionMode::OneShot, true, 5, 500, 0, 1100, 15, true},
      {"per second", EmissionMode::Continuous, false, 10, 2000, 0, 1000, 10, true},
      {"nothing during delay", EmissionMode::Continuous, false, 10, 1000, 500, 500, 0, true},
      {"stops after duration", EmissionMode::Continuous, false, 10, 1000, 500, 3000, 10, false},
      {"looping goes on", EmissionMode::Continuous, true, 10, 1000, 0, 3000, 30, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(c.atMs));
    SetUp();
    auto e = emitterOf("e", steadyType(), c.rate, c.duration, c.delay, c.looping);
    advanceEachTick(1);
    particles().start("e", c.mode);
    m_rt->advanceMs(c.atMs);
    EXPECT_EQ(e->particleCount(), c.born);
    EXPECT_EQ(e->isEmitting(), c.emitting);
  }
}

TEST_F(ParticleTest, FreezeHoldsEverythingAndWakeUpGoesOnWithoutTheFrozenTime) {
  auto e = emitterOf("steady", steadyType(), 2, 99999, 0);
  // The updates go on during the freeze, so the freeze itself has to hold the particles still.
  advanceEachTick(2);
  particles().start("steady", EmissionMode::Continuous);
  m_rt->advanceMs(1000);
  ASSERT_EQ(e->particleCount(), 2u);
  double firstX = e->particles()[0].x;
  particles().freeze();
  m_rt->advanceMs(5000);
  EXPECT_EQ(e->particleCount(), 2u) << "no births while frozen";
  EXPECT_DOUBLE_EQ(e->particles()[0].x, firstX);
  particles().wakeUp();
  m_rt->advanceMs(500);
  // At 2 a second the third birth is due after 1500 ms awake. Were the frozen 5000 ms counted,
  // there would be far more.
  EXPECT_EQ(e->particleCount(), 3u);
  EXPECT_NEAR(e->particles()[0].x, firstX + 50, 1e-6) << "only the 500 ms awake count";
}

TEST_F(ParticleTest, CleanUpRemovesEmittersParticlesAndTypes) {
  auto e = emitterOf("steady", steadyType(), 5, 500, 0, true);
  advanceEachTick(1);
  particles().start("steady", EmissionMode::OneShot);
  // Frozen first, to show that cleanUp() also lifts the freeze; otherwise the next particles would
  // stand still.
  particles().freeze();
  particles().cleanUp();
  // The test's own pointer keeps the emitter object alive, so it can still be asked after its
  // removal.
  EXPECT_TRUE(e->isRemoved());
  EXPECT_EQ(m_level->numChildren(), 0);
  EXPECT_EQ(particles().emitterCount(), 0u);
  EXPECT_EQ(particles().particleCount(), 0u);
  EXPECT_FALSE(particles().emitter("steady"));
  EXPECT_FALSE(particles().type("steady"));
  EXPECT_FALSE(particles().isFrozen());
  m_rt->ticks(3);  // a removed emitter is inert
  EXPECT_EQ(e->particleCount(), 0u);
}

TEST_F(ParticleTest, AFinishedExplosionRemovesItselfFromTheLevel) {
  ParticleType star = steadyType();
  star.lifeTime = 2000;
  auto e = emitterOf("star_emitter", star, 5, 500, 0);
  advanceEachTick(1);
  particles().start("star_emitter", EmissionMode::OneShot);
  // Emission ended at 500 ms, but the emitter stays while its particles live. They die at 2000,
  // and by 2100 it has left the level.
  m_rt->advanceMs(1900);
  EXPECT_EQ(m_level->numChildren(), 1);
  EXPECT_EQ(e->particleCount(), 5u);
  m_rt->advanceMs(200);
  EXPECT_TRUE(e->isRemoved());
  EXPECT_EQ(m_level->numChildren(), 0);
  EXPECT_EQ(particles().emitterCount(), 0u);
}

TEST_F(ParticleTest, AReusedNameGoesToTheNewEmitterWhileTheOldOneFinishes) {
  auto first = emitterOf("player_emitter", steadyType(), 3, 500, 0);
  advanceEachTick(1);
  particles().start("player_emitter", EmissionMode::OneShot);
  auto second = particles().newEmitter("player_emitter", 0, 0, 0, false, false, true);
  // The name now leads to the newer emitter, so the facility must track the older one by other
  // means to go on advancing it and to remove it in cleanUp().
  EXPECT_EQ(particles().emitter("player_emitter"), second);
  m_rt->advanceMs(500);
  EXPECT_EQ(first->particleCount(), 3u) << "still running, still advanced";
  EXPECT_NEAR(first->particles()[0].x, 150, 1e-6);
  particles().cleanUp();
  EXPECT_TRUE(first->isRemoved());
}

TEST_F(ParticleTest, AnEmitterRemovedWithItsGroupDropsOut) {
  auto e = emitterOf("snow", steadyType(), 15, 99999, 0, true);
  advanceEachTick(1);
  particles().start("snow", EmissionMode::Continuous);
  m_rt->advanceMs(500);
  m_level->removeSelf();
  // The removal is checked after two ticks. The facility has then dropped the emitter, and its
  // name can no longer be started.
  m_rt->ticks(2);
  EXPECT_EQ(particles().emitterCount(), 0u);
  EXPECT_EQ(e->particleCount(), 0u);
  EXPECT_FALSE(particles().start("snow", EmissionMode::Continuous));
}

TEST_F(ParticleTest, BadRequestsTraceAndChangeNothing) {
  auto e = emitterOf("e", steadyType(), 1, 100, 0);
  struct Attach {
    const char* emitter;
    const char* type;
    double rate, duration, delay;
  };
  // In turn: an unknown emitter, an unknown type, a rate of 0, a negative rate, a duration of 0
  // and a negative delay. Rate and duration must be above 0, while a delay of 0 is fine.
  const Attach refused[] = {{"none", "e", 1, 100, 0}, {"e", "none", 1, 100, 0},
                            {"e", "e", 0, 100, 0},    {"e", "e", -2, 100, 0},
                            {"e", "e", 1, 0, 0},      {"e", "e", 1, 100, -1}};
  for (const Attach& a : refused)
    EXPECT_FALSE(particles().attach(a.emitter, a.type, a.rate, a.duration, a.delay));
  // Only the attachment made by emitterOf() is left.
  EXPECT_EQ(e->attachedCount(), 1u);
  EXPECT_FALSE(particles().start("none", EmissionMode::OneShot));
  particles().newEmitter("empty", 0, 0, 0, false, false, true);
  // The emitter exists, but start() refuses it because no type is attached.
  EXPECT_FALSE(particles().start("empty", EmissionMode::OneShot));
  // A type whose image is missing still lives and moves, unseen.
  ParticleType unseen = steadyType();
  unseen.image = "missing.png";
  auto ghost = emitterOf("ghost", unseen, 1, 100, 0);
  advanceEachTick(1);
  particles().start("ghost", EmissionMode::OneShot);
  m_rt->advanceMs(100);
  EXPECT_EQ(ghost->particleCount(), 1u);
  EXPECT_TRUE(m_rt->screenshot(m_dir.path() + "/shot.png"));
}

TEST(ParticleMotion, FadesAndScalesInThenOutAroundTheirDelays) {
  ParticleType t;
  t.alphaStart = 0.5;
  t.fadeInSpeed = 0.5;
  t.fadeOutDelay = 200;
  t.fadeOutSpeed = -1.75;
  t.scaleStart = 0.5;
  t.scaleInSpeed = 1;
  t.scaleOutDelay = 1000;
  t.scaleOutSpeed = -1;
  struct Case {
    double ms, alpha, scale;
  };
  // At 400 ms the alpha has risen to 0.6 by 200 ms and then lost 1.75 * 0.2 = 0.35, leaving 0.25.
  // The scale reaches 1 at 500 ms, waits there until 1000 and is 0.5 at 1500.
  const Case cases[] = {{100, 0.55, 0.6}, {200, 0.6, 0.7}, {400, 0.25, 0.9},
                        {1000, 0, 1},     {1500, 0, 0.5},  {2000, 0, 0}};
  for (const Case& c : cases) {
    for (int steps : {1, 7}) {  // one step or several: the same values
      Particle p;
      p.alpha = t.alphaStart;
      p.scale = t.scaleStart;
      // A step can straddle a delay: seven steps to 400 ms are about 57 ms each, and the fourth
      // crosses 200. The part before the delay and the part after it must be treated separately,
      // and the scale held at 1 between them, or one step and seven would differ.
      for (int i = 0; i < steps; ++i) advanceParticle(p, t, c.ms / steps);
      EXPECT_NEAR(p.alpha, c.alpha, 1e-9) << c.ms << " ms in " << steps << " steps";
      EXPECT_NEAR(p.scale, c.scale, 1e-9) << c.ms << " ms in " << steps << " steps";
    }
  }
}

TEST(ParticleMotion, FadeAndScaleInStopAtFullAndSpeedNeverTurnsBack) {
  ParticleType t;
  t.fadeInSpeed = 3;
  t.scaleInSpeed = 1;
  t.velocityChange = -1.5;  // 45 points/s lost each second
  Particle p;
  p.alpha = 0.1;
  p.speed = 30;
  p.scale = 1.2;  // born larger than full: scaling in leaves it
  advanceParticle(p, t, 1000);
  // Unclamped, the alpha would be 0.1 + 3 = 3.1 and the speed 30 - 45 = -15, which would send the
  // particle backwards.
  EXPECT_DOUBLE_EQ(p.alpha, 1);
  EXPECT_DOUBLE_EQ(p.scale, 1.2);
  EXPECT_DOUBLE_EQ(p.speed, 0);
}

TEST(ParticleMotion, WeightPullsDownAndEmissionShapesPlaceTheBirth) {
  ParticleRandom random(3);
  ParticleType falling;
  falling.weight = 0.4;  // 360 points/s²
  Particle p = spawnParticle(falling, {0, 0}, 0, 0, random);
  advanceParticle(p, falling, 1000);
  // One unit of weight adds 900 points/s each second, so 0.4 gives a falling speed of 360 after
  // 1000 ms.
  EXPECT_NEAR(p.fall, 360, 1e-9);

  ParticleType line;
  line.emissionShape = EmissionShape::Line;
  line.emissionRadius = 240;
  ParticleType disc;
  disc.emissionRadius = 300;
  // Births are random, so many are drawn. On the line x stays between 0 and 480 while y does not
  // move; on the disc the distance itself is limited to 300, where a square of that half-width
  // would allow about 424 in its corners.
  for (int i = 0; i < 200; ++i) {
    Particle l = spawnParticle(line, {240, 0}, 180, 0, random);  // pointing down: across is x
    EXPECT_NEAR(l.y, 0, 1e-9);
    EXPECT_LE(std::abs(l.x - 240), 240 + 1e-9);
    Particle d = spawnParticle(disc, {0, 0}, 15, 0, random);
    EXPECT_LE(std::hypot(d.x, d.y), 300 + 1e-9);
  }
}

TEST(ParticleDrawing, ParticlesScrollWithTheLevelAndGoWhenWhollyOffScreen) {
  TempDir dir;
  ASSERT_TRUE(writeTestPng(dir.path() + "/dot.png", 8, 8, {{0, 0, 8, 8, 0, 255, 0}}));
  TestRuntime rt({.mode = RenderMode::Offscreen, .resourceDir = dir.path()});
  ParticleFacility& particles = rt.engine().particles();
  auto level = rt.engine().display().newGroup();
  level->x = -1000;  // scrolled: world x 1100 is screen x 100
  ParticleType t;
  t.image = "dot.png";
  t.imageWidth = t.imageHeight = 20;
  t.velocityStart = 600;
  // Off screen has to be judged after scrolling: x 1100 in the level lies beyond a 480-wide
  // screen, yet the particle is visible at 100. The long life below leaves this rule as the only
  // cause of its end.
  t.killOutsideScreen = true;
  t.lifeTime = 100000;
  t.blendMode = BlendMode::Add;
  particles.defineType("dot", t);
  auto e = particles.newEmitter("dot", 1100, 100, 90, false, false, true);
  level->insert(e);
  particles.attach("dot", "dot", 1, 100, 0);
  particles.start("dot", EmissionMode::OneShot);

  std::string shot = dir.path() + "/shot.png";
  ASSERT_TRUE(rt.screenshot(shot));
  SDL_Color c = pngPixel(shot, 100, 100);
  EXPECT_GT(c.g, 200) << "drawn where the scrolled level puts it";

  rt.engine().frameListeners().add([&](const FrameEvent&) { particles.update(); });
  // 600 points a second for 600 ms is 360, from 100 to 460. With half its width being 10, the left
  // edge is at 450, still on screen; 100 ms later it is at 510.
  rt.advanceMs(600);  // x on screen: 460, still partly on the 480-wide screen
  EXPECT_EQ(e->particleCount(), 1u);
  rt.advanceMs(100);  // 520: wholly off
  EXPECT_EQ(e->particleCount(), 0u);
}

}  // namespace
