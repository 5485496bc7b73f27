// One try of the search: a fresh game of the level, the touches of a run fed in at their ticks
// as a replay feeds them, then one more shot, played until the ball rests or the run is decided.
#include "solve_trial.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <numbers>

#include "app/game_run.h"
#include "ball/player.h"
#include "console/console.h"
#include "loader/tessaro_loader.h"

namespace zumbo_tool::solve {

namespace {

using zumbo::ReplayAction;
using zumbo::ReplayItem;

// The ball rests once it moves slower than this (points per second) for a few ticks in a row.
constexpr double kRestSpeed = 2;
constexpr int kRestTicks = 3;
// A won level ends this long after the ball enters the exit; a little more for safety.
constexpr long long kEndTicks = 90;
// The button that closes a dialog over the level (the story of level 1).
constexpr const char* kCloseButton = "menu_ico-top_close_1-1.png";

bool isEvent(const std::string& line, const char* event) {
  return line.find(std::string("\"event\": \"") + event + "\"") != std::string::npos;
}

// The number after `"key": ` from `at` on in an event line; NaN when absent.
double field(const std::string& line, const std::string& key, std::size_t at = 0) {
  auto found = line.find("\"" + key + "\": ", at);
  if (found == std::string::npos) return std::numeric_limits<double>::quiet_NaN();
  return std::strtod(line.c_str() + found + key.size() + 4, nullptr);
}

// The centre of the close button a scene event lists, if it lists one.
std::optional<std::pair<double, double>> closeButton(const std::string& sceneLine) {
  auto at = sceneLine.find(std::string("\"name\": \"") + kCloseButton + "\"");
  if (at == std::string::npos) return std::nullopt;
  double x = field(sceneLine, "x", at), y = field(sceneLine, "y", at);
  double w = field(sceneLine, "w", at), h = field(sceneLine, "h", at);
  return std::pair{x + w / 2, y + h / 2};
}

// A finger down and up again at one place in one tick.
void addTap(std::vector<ReplayItem>& items, long long tick, double x, double y) {
  items.push_back({.tick = tick, .action = ReplayAction::Down, .x = x, .y = y});
  items.push_back({.tick = tick, .action = ReplayAction::Up, .x = x, .y = y});
}

// A game of the level driven tick by tick, with what its event log said.
class Game {
 public:
  explicit Game(const Setup& setup)
      : m_documents(setup.stores ? setup.stores->make() : std::string()) {
    m_run = std::make_unique<zumbo::GameRun>(zumbo::GameRunOptions{
        .audio = engine::AudioOutput::None,
        .resources = setup.resources,
        .resourceMemo = setup.resourceMemo,
        .documents = m_documents,
        .scratchStore = !m_documents.empty(),
        .seed = setup.seed,
        .level = setup.level,
        .replaying = true,
        .eventSink = [this](const std::string& line) { m_events.push_back(line); }});
    m_run->session().start();
  }
  ~Game() {
    m_run.reset();
    std::error_code ec;
    if (!m_documents.empty()) std::filesystem::remove_all(m_documents, ec);
  }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  zumbo::Game& game() { return m_run->game(); }
  long long tick() const { return m_tick; }
  const std::vector<std::string>& events() const { return m_events; }

  // Runs tick `tick()` with the touches of `items` due at it (items in tick order, from `next`).
  void step(const std::vector<ReplayItem>& items, std::size_t& next) {
    auto& input = m_run->engine().input();
    for (; next < items.size() && items[next].tick <= m_tick; ++next) {
      const ReplayItem& item = items[next];
      auto phase = item.action == ReplayAction::Down   ? engine::TouchPhase::Began
                   : item.action == ReplayAction::Move ? engine::TouchPhase::Moved
                                                       : engine::TouchPhase::Ended;
      input.queueTouch(phase, item.finger, item.x, item.y);
    }
    m_run->setTick(m_tick);
    m_run->engine().update();
    ++m_tick;
  }

 private:
  std::string m_documents;
  std::unique_ptr<zumbo::GameRun> m_run;
  std::vector<std::string> m_events;
  long long m_tick = 0;
};

// Plays on from where `game` stands until the ball rests after the shot given at `shotTick`
// (negative: the level's start), or the run is decided; `node` receives what happened.
class Settler {
 public:
  Settler(const Setup& setup, Game& game, Node& node, long long shotTick, long long stopTapTick)
      : m_setup(setup),
        m_game(game),
        m_node(node),
        m_shotTick(shotTick),
        m_stopTapTick(stopTapTick) {}

  // Goes on from the event `seen` of the log.
  void run(std::size_t& next, std::size_t seen) {
    long long limit = m_game.tick() + m_setup.shotTicks;
    while (!m_done) {
      if (m_game.tick() == m_stopTapTick) tapTheBall();
      m_game.step(m_node.items, next);
      for (; seen < m_game.events().size(); ++seen) readEvent(m_game.events()[seen]);
      if (!m_done) judge(m_game.tick() >= limit);
    }
  }

 private:
  void readEvent(const std::string& line) {
    if (isEvent(line, "scene") && line.find("\"Intro_dialog\"") != std::string::npos) {
      if (auto button = closeButton(line)) tap(*button);
    } else if (isEvent(line, "shot") || isEvent(line, "bomb")) {
      m_fired = true;
      m_node.shots.push_back(
          {static_cast<int>(field(line, "power")), static_cast<int>(field(line, "angle"))});
    } else if (isEvent(line, "powerup")) {
      ++m_node.powerUpsUsed;
    } else if (isEvent(line, "ball_lost")) {
      finish(true);
    } else if (isEvent(line, "level_end")) {
      m_node.won = line.find("\"won\": true") != std::string::npos;
      m_node.storedStars = static_cast<int>(field(line, "stars"));
      finish(!m_node.won || (m_node.storedStars < 3 && !m_setup.anyWin));
    }
  }

  // A tap in the next tick, on a button of a dialog.
  void tap(std::pair<double, double> at) {
    addTap(m_node.items, m_game.tick(), at.first, at.second);
  }

  // The stop power-up's tap, on the flying ball where the screen shows it now.
  void tapTheBall() {
    if (zumbo::Player* player = m_game.game().player.get())
      tap({player->level_group_x + player->ball()->x, player->level_group_y + player->ball()->y});
  }

  void finish(bool dead) {
    m_node.dead = dead;
    m_done = true;
    measure();
    m_node.nextTick = m_game.tick();
  }

  void judge(bool outOfTicks) {
    zumbo::Game& game = m_game.game();
    zumbo::Player* player = game.player.get();
    zumbo::Console* console = game.console.get();
    if (!player || !console) return finish(true);
    if (m_shotTick >= 0 && m_game.tick() > m_shotTick && !m_fired) return finish(true);
    if (player->teleported) {
      // The level ends by itself: its end is all that is awaited. The stars are decided now.
      if (m_teleportedAt < 0) {
        m_teleportedAt = m_game.tick();
        measure();
      }
      if (m_game.tick() > m_teleportedAt + kEndTicks) finish(true);
      return;
    }
    if (game.run.secondsLeft <= 0) return finish(true);
    if (!atRest(game, *player) && !outOfTicks) return;
    finish(false);
  }

  bool atRest(zumbo::Game& game, zumbo::Player& player) {
    engine::Body* body = player.body();
    bool ready = body && player.ball()->isVisible && game.run.acceptsInput && !game.game_paused &&
                 game.current_scene == "game" && !player.isAiming();
    bool slow =
        ready && std::hypot(body->linearVelocity().x, body->linearVelocity().y) < kRestSpeed;
    m_slowTicks = slow ? m_slowTicks + 1 : 0;
    return m_slowTicks >= kRestTicks;
  }

  void measure() {
    zumbo::Game& game = m_game.game();
    // Once the level is gone (its end, a lost game) its numbers are those of no level: what
    // was measured while it ran stands.
    if (!game.player || !game.ts) return;
    m_node.secondsLeft = game.run.secondsLeft;
    m_node.score = game.run.score;
    auto ball = game.player->ball();
    m_node.x = ball->x;
    m_node.y = ball->y;
    m_node.stars = game.run.starsTaken;
    auto targets = game.ts->spritesWithTag(loader::STAR);
    m_node.starsLeft = static_cast<int>(targets.size());
    if (targets.empty()) targets.push_back(game.ts->spriteWithUniqueName("teleport"));
    m_node.distance = std::numeric_limits<double>::infinity();
    for (const auto& target : targets)
      if (target)
        m_node.distance =
            std::min(m_node.distance, std::hypot(target->x - ball->x, target->y - ball->y));
  }

  const Setup& m_setup;
  Game& m_game;
  Node& m_node;
  long long m_shotTick;
  long long m_stopTapTick;
  bool m_fired = false;
  bool m_done = false;
  int m_slowTicks = 0;
  long long m_teleportedAt = -1;
};

// A tap on the console's button of `slot` at `tick`: it selects that power-up for the next shot.
void addPowerUpTap(zumbo::Game& game, int slot, long long tick, std::vector<ReplayItem>& items) {
  if (!game.console) return;
  engine::Bounds button = game.console->powerUps[slot].group->contentBounds();
  addTap(items, tick, (button.xMin + button.xMax) / 2, (button.yMin + button.yMax) / 2);
}

// The touches of `drag` from the ball's centre as the game sees it on the screen, at `tick`.
void addDrag(zumbo::Game& game, Drag drag, long long tick, std::vector<ReplayItem>& items) {
  zumbo::Player* player = game.player.get();
  if (!player) return;
  double x = player->level_group_x + player->ball()->x;
  double y = player->level_group_y + player->ball()->y;
  double radians = drag.angle * std::numbers::pi / 180;
  double tx = x + drag.length * std::cos(radians), ty = y + drag.length * std::sin(radians);
  items.push_back({.tick = tick, .action = ReplayAction::Down, .x = x, .y = y});
  items.push_back({.tick = tick, .action = ReplayAction::Move, .x = tx, .y = ty});
  items.push_back({.tick = tick, .action = ReplayAction::Up, .x = tx, .y = ty});
}

}  // namespace

Node play(const Setup& setup, const Node& from, std::optional<Drag> drag) {
  Game game(setup);
  Node node = from;
  std::size_t next = 0;
  while (game.tick() < from.nextTick) game.step(node.items, next);
  // From the level's start every event counts: the dialog over the level comes with it.
  long long shotTick = -1, stopTapTick = -1;
  std::size_t seen = 0;
  if (drag) {
    seen = game.events().size();
    for (long long waited = 0; waited < drag->wait; ++waited) game.step(node.items, next);
    if (drag->powerUp) {
      addPowerUpTap(game.game(), drag->powerUp, game.tick(), node.items);
      game.step(node.items, next);
    }
    shotTick = game.tick();
    addDrag(game.game(), *drag, shotTick, node.items);
    if (drag->stopAfter > 0) stopTapTick = shotTick + 1 + drag->stopAfter;
  }
  std::size_t shotsBefore = node.shots.size();
  Settler(setup, game, node, shotTick, stopTapTick).run(next, seen);
  if (drag && node.shots.size() > shotsBefore) {
    node.shots.back().wait = drag->wait;
    node.shots.back().powerUp = drag->powerUp;
  }
  return node;
}

std::vector<std::string> eventsOfRun(const Setup& setup, const std::vector<ReplayItem>& items,
                                     long long endTick) {
  Game game(setup);
  std::size_t next = 0;
  while (game.tick() < endTick) game.step(items, next);
  return game.events();
}

zumbo::Replay replayOf(const Setup& setup, const Node& node) {
  zumbo::Replay replay;
  replay.version = std::string(zumbo::kAppVersion);
  replay.seed = setup.seed;
  replay.level = setup.level;
  replay.levelSha256 = setup.levelSha256;
  replay.items = node.items;
  replay.endTick = node.nextTick;
  return replay;
}

}  // namespace zumbo_tool::solve
