// A level as the player meets it, weighed: one tick of a busy level of about a hundred bodies
// with the ball in flight, the console counting, snow falling and the music mixing (drawing left
// out), against bare Box2D stepping the same bodies; the level's load; and how much faster than
// real time a whole level plays headless from its replay.
//
//   build/release/bench/bench_level [--benchmark_filter=...]
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/game.h"
#include "app/game_run.h"
#include "game/levels.h"
#include "app/replay.h"
#include "ball/player.h"
#include "engine/physics/body.h"
#include "engine/testing/temp_dir.h"
#include "level/level.h"
#include "loader/load_scene_file.h"
#include "loader/ts_record_fields.h"

namespace {

namespace fs = std::filesystem;

constexpr double kPointsPerMetre = 30;
constexpr float kStep = 1.0f / 30;
// Every so many ticks the ball is thrown again from its start, so that it is always in flight.
constexpr int kThrowEvery = 45;
constexpr engine::Point kThrow{380, -120};  // points per second, into the crates
constexpr double kStartX = 60, kStartY = 200;

constexpr std::string_view kSnow[] = {"snow"};
constexpr zumbo::BackgroundLayer kBlueFill[] = {
    {.image = "bg_fill_blue_02.png", .width = 1, .height = 1920, .alpha = 1, .autoresize = 1},
};
// The benchmark's level in the game's form, with the physics and sky of the first levels.
const zumbo::LevelRecord kBenchLevel[] = {{.name = "bench_level",
                                           .of_leaderboard_id = "0000000",
                                           .title = "BENCH",
                                           .on_load_title = "Bench",
                                           .time_to_finish = 600,
                                           .lives = 21,
                                           .startx = kStartX,
                                           .starty = kStartY,
                                           .gravity = 9.8,
                                           .density = 1,
                                           .bounce = 0.3,
                                           .friction = 0.8,
                                           .bg_effects = kSnow,
                                           .bg_images = kBlueFill}};

// The game's built assets, with the benchmark's level beside the game's own.
class BenchResources {
 public:
  BenchResources() {
    for (const auto& entry : fs::directory_iterator(ZUMBO_BUILT_ASSETS))
      if (entry.path().filename() != "levels")
        fs::create_directory_symlink(entry.path(),
                                     fs::path(m_dir.path()) / entry.path().filename());
    fs::create_directory(m_dir.file("levels"));
    fs::copy_file(std::string(ZUMBO_SOURCE_DIR) + "/bench/levels/bench_level.ptss",
                  m_dir.file("levels/bench_level.ptss"));
  }
  const std::string& path() const { return m_dir.path(); }
  std::string levelFile() const { return m_dir.file("levels/bench_level.ptss"); }

 private:
  engine::TempDir m_dir;
};

const BenchResources& resources() {
  static BenchResources shared;
  return shared;
}

// The game on a silent window-less engine with its sound device (the music really mixes).
struct BenchGame {
  BenchGame()
      : run({.audio = engine::AudioOutput::Silent, .resources = resources().path()}),
        level(run.game(), {}, kBenchLevel) {}
  zumbo::GameRun run;
  zumbo::Level level;
};

void throwBall(zumbo::Game& game) {
  engine::Body* body = game.player ? game.player->body() : nullptr;
  if (!body) return;
  // The body follows its display object when the game places it.
  game.player->ball()->x = kStartX;
  game.player->ball()->y = kStartY;
  body->setLinearVelocity(kThrow);
}

void levelLoad(benchmark::State& state) {
  BenchGame bench;
  for (auto _ : state) {
    bench.level.load_level(1);
    state.PauseTiming();
    bench.level.unload_level();
    state.ResumeTiming();
  }
}

void levelTick(benchmark::State& state) {
  BenchGame bench;
  bench.level.load_level(1);
  zumbo::Game& game = bench.run.game();
  engine::Engine& engine = bench.run.engine();
  long tick = 0;
  for (auto _ : state) {
    if (tick++ % kThrowEvery == 0) throwBall(game);
    engine.update();
  }
  state.counters["bodies"] = static_cast<double>(engine.physics().bodyCount());
}

// Bare Box2D: the level file's bodies as the loader makes them, its boundaries, the springs'
// plates and the ball, stepped as the engine steps them.
class BareLevel {
 public:
  BareLevel() : m_world(b2Vec2(0, 9.8f)) {
    loader::TessaroSettings config;
    config.levelsSubfolder = "levels";
    loader::TSSettingsShared settings;
    auto records = loader::loadTessaroSceneFile(
        "bench_level.ptss", engine::Directory(resources().path()), &config, settings);
    for (const auto& sprite : records.TSSprites) addSprite(sprite);
    for (const auto& sprite : records.TSSprites)
      if (loader::ts_integer(sprite, "Tag") == 10) addSpringPlate(sprite);
    addBoundaries(960, 320);
    addBall();
  }

  void step(long tick) {
    if (tick % kThrowEvery == 0) {
      m_ball->SetTransform(metres(kStartX, kStartY), 0);
      m_ball->SetLinearVelocity(metres(kThrow.x, kThrow.y));
    }
    m_world.Step(kStep, 8, 3);
  }
  int bodies() const { return m_world.GetBodyCount(); }

 private:
  static b2Vec2 metres(double x, double y) {
    return {static_cast<float>(x / kPointsPerMetre), static_cast<float>(y / kPointsPerMetre)};
  }

  void addSprite(const loader::Record& r) {
    int kind = loader::ts_integer(r, "Type");
    if (kind == 3) return;
    auto at = loader::ts_pointFromString(loader::ts_text(r, "Position")).value_or(engine::Point{});
    b2BodyDef def;
    def.type = kind == 1 ? b2_kinematicBody : kind == 2 ? b2_dynamicBody : b2_staticBody;
    def.position = metres(at.x, at.y);
    def.angle = static_cast<float>(loader::ts_number(r, "Angle") * M_PI / 180);
    def.fixedRotation = loader::ts_truth(r, "FixedRot");
    def.bullet = loader::ts_truth(r, "IsBullet");
    b2Body* body = m_world.CreateBody(&def);
    b2FixtureDef fixture;
    fixture.density = static_cast<float>(loader::ts_number(r, "Density"));
    fixture.friction = static_cast<float>(loader::ts_number(r, "Friction"));
    fixture.restitution = static_cast<float>(loader::ts_number(r, "Restitution"));
    fixture.isSensor = loader::ts_truth(r, "IsSensor");
    const loader::List* polygons = r.list("ShapeFixtures");
    if (polygons) {
      for (const auto& polygon : *polygons)
        addPolygon(body, fixture, std::get<loader::List>(polygon.data));
      return;
    }
    auto size = loader::ts_sizeFromString(loader::ts_text(r, "Size")).value_or(loader::Size{});
    b2PolygonShape box;
    box.SetAsBox(static_cast<float>(size.width / 2 / kPointsPerMetre),
                 static_cast<float>(size.height / 2 / kPointsPerMetre));
    fixture.shape = &box;
    body->CreateFixture(&fixture);
  }

  static void addPolygon(b2Body* body, b2FixtureDef fixture, const loader::List& points) {
    std::vector<b2Vec2> vertices;
    for (const auto& point : points) {
      auto p =
          loader::ts_pointFromString(std::get<std::string>(point.data)).value_or(engine::Point{});
      vertices.push_back(metres(p.x, p.y));
    }
    b2PolygonShape shape;
    shape.Set(vertices.data(), static_cast<int>(vertices.size()));
    fixture.shape = &shape;
    body->CreateFixture(&fixture);
  }

  void addSpringPlate(const loader::Record& spring) {
    auto at =
        loader::ts_pointFromString(loader::ts_text(spring, "Position")).value_or(engine::Point{});
    b2BodyDef def;
    def.position = metres(at.x, at.y - 4);
    b2PolygonShape plate;
    plate.SetAsBox(20 / kPointsPerMetre, 5 / kPointsPerMetre);
    m_world.CreateBody(&def)->CreateFixture(&plate, 1.6f);
  }

  void addBoundaries(double w, double h) {
    b2BodyDef def;
    b2Body* frame = m_world.CreateBody(&def);
    std::array<b2Vec2, 4> corners = {metres(0, 0), metres(w, 0), metres(w, h), metres(0, h)};
    for (int i = 0; i < 4; ++i) {
      b2EdgeShape edge;
      edge.SetTwoSided(corners[i], corners[(i + 1) % 4]);
      frame->CreateFixture(&edge, 1);
    }
  }

  void addBall() {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = metres(kStartX, kStartY);
    def.bullet = true;
    def.allowSleep = false;
    def.linearDamping = 0.3f;
    def.angularDamping = 2;
    m_ball = m_world.CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = static_cast<float>(16 / kPointsPerMetre);
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = 1;
    fixture.friction = 0.8f;
    fixture.restitution = 0.3f;
    fixture.filter.categoryBits = 2;
    fixture.filter.maskBits = 57;
    m_ball->CreateFixture(&fixture);
  }

  b2World m_world;
  b2Body* m_ball = nullptr;
};

void levelBareBox2D(benchmark::State& state) {
  BareLevel level;
  long tick = 0;
  for (auto _ : state) level.step(tick++);
  state.counters["bodies"] = level.bodies();
}

// A whole level played from its replay, headless, start to finish: ticks of game time against
// the wall clock.
void levelReplay(benchmark::State& state) {
  std::ifstream in(std::string(ZUMBO_SOURCE_DIR) + "/tests/replay/levels/level05.replay");
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = zumbo::parseReplay(text.str());
  if (!parsed.replay) {
    state.SkipWithError("tests/replay/levels/level05.replay is not a replay");
    return;
  }
  long long ticks = 0;
  for (auto _ : state) ticks += zumbo::playReplayHeadless(*parsed.replay, ZUMBO_BUILT_ASSETS).ticks;
  state.counters["x_real_time"] =
      benchmark::Counter(static_cast<double>(ticks) / 30, benchmark::Counter::kIsRate);
}

// Prints, after the runs, the figures against their goals, from the repetitions' medians.
class GoalReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs) {
      if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
      m_seconds[run.run_name.function_name] = run.GetAdjustedRealTime();
      auto rate = run.counters.find("x_real_time");
      if (rate != run.counters.end()) m_realTime = rate->second;
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    double tick = m_seconds["LevelTick"], bare = m_seconds["LevelBareBox2D"];
    if (tick > 0 && bare > 0)
      std::printf("LevelTick %.1f us (goal: under 330), %.2f x bare Box2D (goal: at most 1.5)\n",
                  tick, tick / bare);
    if (m_seconds["LevelLoad"] > 0)
      std::printf("LevelLoad %.2f ms (goal: under 30)\n", m_seconds["LevelLoad"]);
    if (m_realTime > 0)
      std::printf("LevelReplay %.0f x real time (goal: at least 1000)\n", m_realTime);
  }

 private:
  std::map<std::string, double> m_seconds;
  double m_realTime = 0;
};

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  for (auto* run : {benchmark::RegisterBenchmark("LevelTick", levelTick),
                    benchmark::RegisterBenchmark("LevelBareBox2D", levelBareBox2D)})
    run->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
  benchmark::RegisterBenchmark("LevelLoad", levelLoad)
      ->Unit(benchmark::kMillisecond)
      ->Repetitions(5)
      ->ReportAggregatesOnly(true);
  // Against the wall clock: the store's saves wait for the disk as a player's would.
  benchmark::RegisterBenchmark("LevelReplay", levelReplay)
      ->Unit(benchmark::kMillisecond)
      ->Repetitions(5)
      ->ReportAggregatesOnly(true)
      ->UseRealTime();
  benchmark::Initialize(&argc, argv);
  GoalReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
