/*
 * Builds a playable level from a fixture file, drives it with touches and ticks, and reads back
 * what it shows and logs. The constructor goes from resources to runtime, game, world, ball and
 * console, each step using what the earlier ones made, and then lets the level settle. Gestures
 * share the point where the drag began, so release() needs an aim() before it. Time moves when
 * ticks are run, so the helpers that wait do so by ticking the runtime.
 */
#include "ball_level.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "game/event_log.h"
#include "game/fonts.h"
#include "ball/teleport.h"
#include "console/console.h"

namespace zumbo::testing {

namespace {

constexpr double kStep = 10;
constexpr double kSettleMs = 1000;

}  // namespace

BallLevel::BallLevel(LevelSetup setup) : m_setup(std::move(setup)) {
  m_record = {.name = "test",
              .lives = m_setup.lives,
              .startx = m_setup.startx,
              .starty = m_setup.starty,
              .gravity = 9.8,
              .density = 1,
              .bounce = 0.3,
              .friction = 0.8};
  // The runtime takes the resource folder's path, so the folder is filled first. The game in turn
  // holds the runtime's engine, and the order of the members destroys the game before the runtime
  // and the runtime before the folder.
  buildResources(m_setup.file);
  m_rt = std::make_unique<engine::TestRuntime>(
      engine::TestRuntimeOptions{.mode = m_setup.mode,
                                 .contentScale = m_setup.contentScale,
                                 .resourceDir = m_resources.path()});
  m_game = std::make_unique<Game>(m_rt->engine());
  auto& engine = m_rt->engine();
  // Log times are whole ticks. Rounding keeps a clock sum that falls just short of a tick from
  // being logged as the tick before.
  m_game->events = std::make_shared<EventLog>(
      [&engine] { return std::llround(engine.clock().ms() / engine::Engine::kTickMs); });
  registerGameFonts(engine.display().fonts(), engine.display().resources());
  m_game->store.create();
  m_game->sounds.load();
  m_game->soundVolume = 0.8;
  for (int channel = kFirstEffectChannel; channel <= kLastEffectChannel; ++channel)
    engine.audio().setVolume(channel, m_game->soundVolume);
  buildWorld();
  buildBall();
  buildConsole();
  // The ball settles on its start and its first look around is over before a test begins.
  m_rt->advanceMs(kSettleMs);
}

// Physics stops before the objects that own bodies go. The loader's settings hold a second
// reference to the level group, so that is dropped as well as the game's own.
BallLevel::~BallLevel() {
  Game& g = *m_game;
  g.engine.physics().stop();
  if (g.player) g.player->destroy();
  g.player.reset();
  g.playerStatic.reset();
  if (m_smokeTrail) m_smokeTrail->removeSelf();
  g.ts_settings.directorGroup.reset();
  if (g.ts) g.ts->removeSelf();
  g.ts.reset();
  if (g.levelGroup) g.levelGroup->removeSelf();
  g.levelGroup.reset();
  if (g.console) g.console->destroy();
  g.console.reset();
  g.teleport.reset();
}

void BallLevel::buildResources(const std::string& file) {
  namespace fs = std::filesystem;
  std::string assets = engine::TestRuntime::repositoryAssets();
  // Images and sounds are links to the repository's folders, so a test that wrote into them would
  // change the real assets. The levels folder is a real one and holds just the copied fixture.
  for (const char* folder : {"images", "sounds"})
    fs::create_directory_symlink(fs::path(assets) / folder, fs::path(m_resources.file(folder)));
  fs::create_directory(m_resources.file("levels"));
  fs::copy_file(std::string(BALL_FIXTURES) + "/" + file + ".ptss",
                m_resources.file("levels/" + file + ".ptss"));
}

void BallLevel::buildWorld() {
  Game& g = *m_game;
  auto& engine = g.engine;
  engine.physics().start();
  g.levelGroup = engine.display().newGroup();
  // The loader takes the group from these settings, so they are filled before the file is read.
  g.ts_settings.directorGroup = g.levelGroup;
  g.ts_settings.imagesSubfolder = "images";
  g.ts = loader::TessaroLoader::initWithContentOfFile({engine, &g.ts_settings, nullptr},
                                                      "levels/" + m_setup.file + ".ptss");
  if (g.ts->hasPhysicBoundaries()) g.ts->createPhysicBoundaries(engine.physics());
  g.ts->instantiateObjects(engine.physics());
  // Ice starts on the frame its tag names, as level loading sets it.
  for (auto [tag, frame] :
       {std::pair{loader::BREAKER1, 1}, {loader::BREAKER3, 3}, {loader::BREAKER5, 5}})
    for (auto& ice : g.ts->spritesWithTag(tag))
      if (auto sprite = loader::TSSprite::of(ice)) sprite->setFrame(frame);
  g.world_W = 480;
  g.world_H = 320;
  engine.physics().setGravity({0, m_record.gravity});
  const LevelSetup& s = m_setup;
  // The number of stars is counted from the loaded sprites, so the fixture decides how many open
  // the teleport. The power-up counts go by position: sticky, stop, turbo, bomb.
  g.run = LevelRun({.balls = m_record.lives,
                    .seconds = s.seconds,
                    .stars = static_cast<int>(g.ts->spritesWithTag(loader::STAR).size()),
                    .powerUps = {s.sticky_cnt, s.stop_cnt, s.turbo_cnt, s.bomb_cnt}});
  g.curr_level = 1;
}

// Needs the world, since it inserts into the level group and looks up the teleport sprite. The
// ball and the teleport share one counter for the end of the level.
void BallLevel::buildBall() {
  Game& g = *m_game;
  auto parts = Player::create(g, m_record, [this] { ++m_levelsEnded; });
  g.player = parts.player;
  g.playerStatic = parts.playerStatic;
  m_smokeTrail = parts.smokeTrail;
  // Children drawn later cover earlier ones: the trail goes in low, the ball above it and the
  // static part at the end.
  g.levelGroup->insert(1, m_smokeTrail);
  g.levelGroup->insert(6, g.player->ball());
  g.levelGroup->insert(g.playerStatic);
  g.teleport = std::make_shared<Teleport>(g);
  g.teleport->setTeleport([this] { ++m_levelsEnded; }, g.ts->spriteWithUniqueName("teleport"));
}

void BallLevel::buildConsole() {
  Game& g = *m_game;
  g.console = Console::create(g, [] {});
}

engine::Point BallLevel::ballOnScreen() const {
  const Player& p = *m_game->player;
  return {p.level_group_x + p.ball()->x, p.level_group_y + p.ball()->y};
}

void BallLevel::aim(double dx, double dy) {
  // The start is stored once, so the moves and the release are measured from it even if the ball
  // shifts meanwhile.
  m_dragStart = ballOnScreen();
  m_rt->touch(engine::TouchPhase::Began, m_dragStart.x, m_dragStart.y);
  m_rt->ticks(1);
  double length = std::hypot(dx, dy);
  // A drag of 150 makes 15 moves of 10, one of 12 makes 2 moves of 6, and one of length 0 still
  // makes a single move.
  int steps = std::max(1, static_cast<int>(std::ceil(length / kStep)));
  for (int i = 1; i <= steps; ++i) {
    double k = static_cast<double>(i) / steps;
    m_rt->touch(engine::TouchPhase::Moved, m_dragStart.x + dx * k, m_dragStart.y + dy * k);
    m_rt->ticks(1);
  }
}

void BallLevel::release(double dx, double dy) {
  m_rt->touch(engine::TouchPhase::Ended, m_dragStart.x + dx, m_dragStart.y + dy);
  m_rt->ticks(1);
}

void BallLevel::drag(double dx, double dy) {
  aim(dx, dy);
  release(dx, dy);
}

void BallLevel::placeBall(double x, double y) {
  auto& ball = *m_game->player->ball();
  ball.x = x;
  ball.y = y;
  // Clearing the speeds keeps the ball from carrying its old motion to the new place. Without a
  // body just the position changes. The moving flag is left as it was.
  if (auto* body = m_game->player->body()) {
    body->setLinearVelocity({0, 0});
    body->setAngularVelocity(0);
  }
}

bool BallLevel::runUntilRest(double ms) {
  double end = engine().clock().ms() + ms;
  while (engine().clock().ms() < end) {
    // Ticks before it looks, so a ball already judged at rest gives true after one tick. Call it
    // once something has marked the ball as moving.
    m_rt->ticks(1);
    if (!m_game->player->player_is_moving) return true;
  }
  return false;
}

bool BallLevel::shows(const std::string& text) const {
  // Looks at direct children of the stage and wants the exact text; a line inside a group is not
  // found.
  for (const auto& child : m_rt->engine().stage().children()) {
    auto* line = dynamic_cast<engine::Text*>(child.get());
    if (line && line->isVisible && line->text() == text) return true;
  }
  return false;
}

std::string BallLevel::faceSequence() const {
  for (const auto& child : m_game->player->ball()->children())
    if (auto* sprite = dynamic_cast<engine::Sprite*>(child.get())) return sprite->sequenceName();
  return "";
}

engine::DisplayObjectPtr BallLevel::sprite(const std::string& name) const {
  return m_game->ts->spriteWithUniqueName(name);
}

std::vector<std::string> BallLevel::events(const std::string& event) const {
  return m_game->events->linesOf(event);
}

// Finds the key with its quotes, colon and single space, and reads the number up to the first
// character that is not part of it. A missing key gives NaN, which equals nothing, so a comparison
// with it fails. A text value such as the mode makes std::stod throw.
double BallLevel::field(const std::string& line, const std::string& key) {
  std::string needle = "\"" + key + "\": ";
  auto at = line.find(needle);
  if (at == std::string::npos) return std::nan("");
  return std::stod(line.substr(at + needle.size()));
}

}  // namespace zumbo::testing
