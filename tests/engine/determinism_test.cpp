// The same minute of play, run in two engines side by side, must come out the same to the bit:
// replays and the flight recorder rely on it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/physics/physics_world.h"
#include "engine/testing/test_runtime.h"

using namespace engine;

namespace {

// Half a minute would miss part of the script, whose last body falls in at about 45 s. 1800 ticks
// to the minute are 30 a second.
constexpr int kMinuteOfTicks = 1800;

// FNV-1a over the bits of each number.
class BitHash {
 public:
  void add(double value) {
    std::uint64_t bits = 0;
    // Copying the bits instead of comparing numbers makes a difference in the last place count,
    // and tells 0.0 from -0.0.
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i) {
      // Shifting takes the lowest byte first whatever the byte order of the machine. The XOR comes
      // before the multiplication, as FNV-1a requires.
      m_hash ^= (bits >> (8 * i)) & 0xff;
      m_hash *= 0x100000001b3ull;
    }
  }
  std::uint64_t value() const { return m_hash; }

 private:
  std::uint64_t m_hash = 0xcbf29ce484222325ull;
};

// A walled box of three dozen crates and balls, a seesaw on a pivot and a rope of a distance
// joint, snow falling through it, and timers that kick, remove and add bodies and turn gravity.
class ScriptedMinute {
 public:
  // The order of the calls fixes the places in m_bodies: 0 to 2 are walls, 3 to 38 the crowd, 39
  // to 42 the joints' bodies. The script picks bodies by these numbers, so a new body in between
  // would shift its targets.
  ScriptedMinute() : m_runtime(), m_level(engine().display().newGroup()) {
    physics().start();
    walls();
    crowd();
    joints();
    snow();
    script();
  }

  void tick() { m_runtime.ticks(1); }

  // Every body that is in the world, in the order they were made.
  std::uint64_t bodiesHash() const {
    BitHash hash;
    for (const auto& body : m_bodies) {
      // Removed bodies stay in the list, so the indices hold, but they no longer count towards the
      // hash.
      if (body->isRemoved()) continue;
      auto owner = body->owner();
      hash.add(owner->x);
      hash.add(owner->y);
      hash.add(owner->rotation);
      hash.add(body->linearVelocity().x);
      hash.add(body->linearVelocity().y);
    }
    return hash.value();
  }

  std::uint64_t particlesHash() const {
    BitHash hash;
    for (const Particle& p : m_snow->particles()) {
      hash.add(p.x);
      hash.add(p.y);
    }
    return hash.value();
  }

  const std::vector<std::shared_ptr<Body>>& bodies() const { return m_bodies; }
  int contacts() const { return m_contacts; }
  std::size_t snowflakes() const { return m_snow->particleCount(); }

 private:
  Engine& engine() { return m_runtime.engine(); }
  PhysicsWorld& physics() { return engine().physics(); }

  // Takes the centre of the body. newRect wants the top left corner, hence the halves taken off:
  // the floor at (240, 315), 480 by 10, is drawn from (0, 310). A round body uses w as its
  // diameter and ignores h.
  std::shared_ptr<Body> add(double x, double y, double w, double h, BodyKind kind, bool round) {
    auto& display = engine().display();
    DisplayObjectPtr object = round
                                  ? DisplayObjectPtr(display.newCircle(m_level.get(), x, y, w / 2))
                                  : display.newRect(m_level.get(), x - w / 2, y - h / 2, w, h);
    FixtureDef def = round ? FixtureDef{CircleShape{w / 2}} : FixtureDef{PolygonShape::box(w, h)};
    def.bounce = round ? 0.5 : 0.1;
    def.friction = 0.4;
    auto body = physics().addBody(object, kind, {def});
    m_bodies.push_back(body);
    return body;
  }

  // The inner faces are at x 10 and x 470 and the floor's top is at y 310; there is no lid, so
  // bodies can be dropped in from above.
  void walls() {
    add(240, 315, 480, 10, BodyKind::Static, false);
    add(5, 160, 10, 320, BodyKind::Static, false);
    add(475, 160, 10, 320, BodyKind::Static, false);
  }

  void crowd() {
    // Three rows of twelve, with every third body a ball. For i = 13: x = 40 + 34.5 = 74.5, y = 40
    // + 30 + 3 = 73, and a crate of 17 by 13.
    for (int i = 0; i < 36; ++i)
      add(40 + (i % 12) * 34.5, 40 + (i / 12) * 30 + (i % 3) * 3, 14 + i % 5, 12 + i % 4,
          BodyKind::Dynamic, i % 3 == 0);
    // The listener and the timers below hold this, so the object must stay where it was built.
    physics().addCollisionListener([this](const CollisionEvent& e) {
      if (e.phase == CollisionPhase::Began) ++m_contacts;
    });
  }

  void joints() {
    auto stand = add(240, 250, 10, 10, BodyKind::Static, false);
    auto plank = add(240, 240, 160, 8, BodyKind::Dynamic, false);
    // The pivot is at the top edge of the stand: 250 - 5 = 245.
    physics().newPivotJoint(*stand, *plank, {240, 245});
    auto hook = add(400, 60, 6, 6, BodyKind::Static, false);
    auto weight = add(430, 100, 20, 20, BodyKind::Dynamic, true);
    // The anchors are 30 apart across and 40 down, which makes the rope 50 long.
    physics().newDistanceJoint(*hook, *weight, {400, 60}, {430, 100});
  }

  void snow() {
    auto& particles = engine().particles();
    // Both engines need the same seed, or the varied speeds and directions would part them at
    // once.
    particles.seed(1234);
    ParticleType flake;
    flake.image = "images/effect_snow.png";
    flake.velocityStart = 60;
    flake.velocityVariation = 40;
    flake.directionVariation = 45;
    flake.weight = 0.02;
    flake.emissionShape = EmissionShape::Line;
    flake.emissionRadius = 240;
    flake.lifeTime = 5000;
    particles.defineType("flake", flake);
    m_snow = particles.newEmitter("snow", 240, 0, 180, true, false, false);
    m_level->insert(m_snow);
    particles.attach("snow", "flake", 10, 99999, 0);
    particles.start("snow", EmissionMode::Continuous);
  }

  void script() {
    auto& timers = engine().timers();
    timers.performWithDelay(
        1500,
        [this](const TimerEvent& e) {
          // The remainder keeps the index between 3 and 38, so kicks go to the crowd and not to
          // walls or joints. The check below is needed because three of these bodies are removed
          // at 20 s.
          auto& body = *m_bodies[3 + e.count % 36];
          if (body.isRemoved()) return;
          body.applyLinearImpulse({0.3 * (e.count % 2 ? 1 : -1), -0.6},
                                  {body.owner()->x, body.owner()->y});
        },
        0);
    timers.performWithDelay(20000, [this](const TimerEvent&) {
      for (int i : {5, 11, 17}) m_bodies[i]->owner()->removeSelf();
    });
    timers.performWithDelay(30000, [this](const TimerEvent&) { physics().setGravity({2, 9.8}); });
    timers.performWithDelay(40000, [this](const TimerEvent&) {
      // A timer started from within a timer: five balls, a second apart, long before the minute
      // ends.
      engine().timers().performWithDelay(
          1000,
          [this](const TimerEvent& e) {
            add(100 + 40 * e.count, 20, 16, 16, BodyKind::Dynamic, true);
          },
          5);
    });
  }

  // Declared first because m_level is made from its engine; it is also destroyed last, after the
  // handles below.
  TestRuntime m_runtime;
  GroupPtr m_level;
  std::vector<std::shared_ptr<Body>> m_bodies;
  ParticleEmitterPtr m_snow;
  int m_contacts = 0;
};

TEST(Determinism, AScriptedMinuteComesOutTheSameToTheBitInTwoEngines) {
  ScriptedMinute first, second;
  std::vector<double> startY;
  // Taken before the first tick. The five balls added later have no entry, so the loop that counts
  // moved bodies leaves them out.
  for (const auto& body : first.bodies()) startY.push_back(body->owner()->y);
  for (int tick = 1; tick <= kMinuteOfTicks; ++tick) {
    first.tick();
    second.tick();
    // Comparing at each tick names the first one where the runs part, not just that they did. As
    // the engines take turns, state shared between them could show up here too.
    ASSERT_EQ(first.bodiesHash(), second.bodiesHash()) << "bodies part at tick " << tick;
    ASSERT_EQ(first.particlesHash(), second.particlesHash()) << "snow parts at tick " << tick;
  }
  // The minute did something worth comparing.
  EXPECT_GT(first.contacts(), 100);
  EXPECT_GT(first.snowflakes(), 20u);
  int moved = 0;
  for (std::size_t i = 0; i < startY.size(); ++i)
    if (!first.bodies()[i]->isRemoved() && first.bodies()[i]->owner()->y != startY[i]) ++moved;
  // Of the 38 dynamic bodies from the start three are removed, so 35 could have moved.
  EXPECT_GE(moved, 30);
  // Walls, crowd, joints' bodies and late balls make 48; removed ones are still in the list.
  EXPECT_EQ(first.bodies().size(), 3u + 36 + 4 + 5);
}

}  // namespace
