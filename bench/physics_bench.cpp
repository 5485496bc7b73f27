// 200 dynamic circles falling through 50 static boxes for 1,000 ticks: through the engine
// (display sync, contact events gathered and dispatched) against bare Box2D on the same world.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/physics_world.h"
#include "engine/runtime/engine.h"

namespace {

constexpr int kTicks = 1000;
constexpr double kPointsPerMetre = 30;
constexpr double kRadius = 6;
constexpr double kBoxHeight = 10;
constexpr float kBounce = 0.2f;

struct Placement {
  double x, y;
  double width = 0;
};

// Four staggered rows of ten shelves with gaps a circle falls through, over a floor of ten.
std::vector<Placement> boxes() {
  std::vector<Placement> out;
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 10; ++column)
      out.push_back({column * 48.0 + (row % 2) * 24 + 24, 120.0 + row * 40, 30});
  for (int column = 0; column < 10; ++column) out.push_back({column * 48.0 + 24, 300, 48});
  return out;
}

// Ten rows of twenty circles above the shelves, shifted row by row so that they tumble.
std::vector<Placement> circles() {
  std::vector<Placement> out;
  for (int row = 0; row < 10; ++row)
    for (int column = 0; column < 20; ++column)
      out.push_back({column * 24.0 + 5 + (row % 3) * 7, row * 13.0});
  return out;
}

// Building and tearing down (SDL's start and stop among it) are left out of the timing.
void engineWorld(benchmark::State& state) {
  std::unique_ptr<engine::Engine> owner;
  for (auto _ : state) {
    state.PauseTiming();
    // No sound card is wanted, nor an audio thread competing with the timed steps.
    owner =
        std::make_unique<engine::Engine>(engine::EngineOptions{.audio = engine::AudioOutput::None});
    engine::Engine& engine = *owner;
    engine::PhysicsWorld& physics = engine.physics();
    engine::GroupPtr level = engine.display().newGroup();
    engine::FixtureDef fixture;
    fixture.bounce = kBounce;
    for (Placement p : boxes()) {
      auto rect = engine.display().newRect(level.get(), p.x - p.width / 2, p.y - kBoxHeight / 2,
                                           p.width, kBoxHeight);
      fixture.shape = engine::PolygonShape::box(p.width, kBoxHeight);
      physics.addBody(rect, engine::BodyKind::Static, {fixture});
    }
    for (Placement p : circles()) {
      auto circle = engine.display().newCircle(level.get(), p.x, p.y, kRadius);
      fixture.shape = engine::CircleShape{kRadius};
      physics.addBody(circle, engine::BodyKind::Dynamic, {fixture});
    }
    long events = 0;
    physics.addCollisionListener([&](const engine::CollisionEvent&) { ++events; });
    physics.start();
    state.ResumeTiming();
    for (int i = 0; i < kTicks; ++i) engine.update();
    benchmark::DoNotOptimize(events);
    state.counters["events"] = static_cast<double>(events);
  }
}

b2Vec2 metres(Placement p) {
  return {static_cast<float>(p.x / kPointsPerMetre), static_cast<float>(p.y / kPointsPerMetre)};
}

void bareBox2D(benchmark::State& state) {
  std::unique_ptr<b2World> owner;
  for (auto _ : state) {
    state.PauseTiming();
    owner = std::make_unique<b2World>(b2Vec2(0, 9.8f));
    b2World& world = *owner;
    b2CircleShape ball;
    ball.m_radius = float(kRadius / kPointsPerMetre);
    b2FixtureDef fixture;
    fixture.density = 1;
    fixture.friction = 0.2f;
    fixture.restitution = kBounce;
    for (Placement p : boxes()) {
      b2PolygonShape shelf;
      shelf.SetAsBox(float(p.width / 2 / kPointsPerMetre), float(kBoxHeight / 2 / kPointsPerMetre));
      b2BodyDef def;
      def.position = metres(p);
      fixture.shape = &shelf;
      world.CreateBody(&def)->CreateFixture(&fixture);
    }
    for (Placement p : circles()) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position = metres(p);
      fixture.shape = &ball;
      world.CreateBody(&def)->CreateFixture(&fixture);
    }
    state.ResumeTiming();
    for (int i = 0; i < kTicks; ++i) world.Step(1.0f / 30, 8, 3);
    benchmark::DoNotOptimize(world.GetBodyList()->GetPosition());
  }
}

// Prints, after the runs, the engine's time over bare Box2D's, from the repetitions' medians.
// over bare Box2D.
class OverheadReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs)
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
        m_seconds[run.run_name.function_name] = run.GetAdjustedRealTime();
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    double engine = m_seconds["EngineWorld"], bare = m_seconds["BareBox2D"];
    if (bare > 0) std::printf("engine / bare Box2D: %.3f (goal: at most 1.25)\n", engine / bare);
  }

 private:
  std::map<std::string, double> m_seconds;
};

}  // namespace

int main(int argc, char** argv) {
  for (auto* run : {benchmark::RegisterBenchmark("EngineWorld", engineWorld),
                    benchmark::RegisterBenchmark("BareBox2D", bareBox2D)})
    run->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
  benchmark::Initialize(&argc, argv);
  OverheadReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
