/*
 * Plays the whole game from outside, as a player would: it finds a button in the scene the game
 * last logged, touches its centre and runs ticks until the screen has settled. Waiting is in
 * simulated time, and what happened is read from the event log. Shots and stored runs send their
 * touches straight to the level, so one must already be running. A step that cannot be done
 * records a test failure or returns false.
 */
#include "played_game.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/replay.h"
#include "ball/player.h"
#include "console/console.h"
#include "ui/level_selector.h"

namespace zumbo {

namespace {

constexpr double kSettleMs = 500;        // a slide (200 ms) and a level's loading (200 ms)
constexpr double kBoardSettleMs = 2000;  // the result board's stars grow and settle
constexpr double kDragStep = 10;

bool shows(const engine::Image* image, const std::string& file) {
  return image && image->bitmap() && image->bitmap()->source().find(file) != std::string::npos;
}

}  // namespace

PlayedGame::PlayedGame(engine::TestRuntimeOptions runtime)
    : ShellFixture({}, runtime), m_scale(runtime.contentScale) {}

void PlayedGame::launchToTheMainMenu() {
  launch();
  EXPECT_TRUE(runUntilScene("main_menu", 1000));
  advanceMs(kSettleMs);
}

void PlayedGame::winTheFirstLevel() {
  ASSERT_TRUE(press("PLAY"));
  ASSERT_TRUE(press("1"));
  ASSERT_TRUE(press("menu_ico-top_close_1-1.png"));
  ASSERT_EQ(m_game.current_scene, "game");
  shoot(150, 0);
  ASSERT_TRUE(runUntilScene("level_menu", 5000));
  advanceMs(kBoardSettleMs);
}

namespace {

std::optional<Replay> storedRun(int level) {
  char name[32];
  std::snprintf(name, sizeof name, "levels/level%02d.replay", level);
  auto path = std::filesystem::path(engine::TestRuntime::repositoryAssets()).parent_path() /
              "tests/replay" / name;
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return parseReplay(text.str()).replay;
}

// The tick stamped on an event line.
long long tickOf(const std::string& line) {
  // Skips the 8 characters of the searched key, so a line holding "tick": 45 gives 45; the line
  // must carry the stamp.
  return std::strtoll(line.c_str() + line.find("\"tick\": ") + 8, nullptr, 10);
}

}  // namespace

bool PlayedGame::playStoredRun(int level) {
  auto replay = storedRun(level);
  // Read before any tick is run, since it fixes the zero of the replay: with level_start at tick
  // 100, an item of tick 12 is sent once m_ticks is 112.
  std::string start = lastEvent("level_start");
  if (!replay || start.empty()) return false;
  // A stored run counts its ticks from the level's first physics step, which the tick that
  // built it (by the loading timer) goes on to run.
  long long first = tickOf(start);
  for (const auto& item : replay->items) {
    while (m_ticks < first + item.tick) tick();
    using A = ReplayAction;
    // Only touches are sent; items of other kinds are passed over, though the time up to them
    // still runs. Items of one tick go in together, with no tick between them.
    if (item.action == A::Down || item.action == A::Move || item.action == A::Up) {
      auto phase = item.action == A::Down   ? engine::TouchPhase::Began
                   : item.action == A::Move ? engine::TouchPhase::Moved
                                            : engine::TouchPhase::Ended;
      m_rt.touch(phase, item.x, item.y);
    }
  }
  while (m_ticks < first + replay->endTick) tick();
  // True says the run was played to its end tick, not that the level was won; callers check that
  // themselves.
  return true;
}

SceneShown PlayedGame::shown() {
  auto scene = m_game.events ? lastScene(*m_game.events) : std::nullopt;
  if (!scene) {
    ADD_FAILURE() << "no scene logged";
    return {};
  }
  EXPECT_EQ(scene->name, m_game.current_scene) << "the screen shown logged its scene";
  return *scene;
}

bool PlayedGame::press(const std::string& name) {
  SceneShown scene = shown();
  const SceneButton* button = scene.find(name);
  if (!button) {
    std::string names;
    for (const auto& b : scene.buttons) names += " \"" + b.name + "\"";
    ADD_FAILURE() << "no button \"" << name << "\" on " << scene.name << ", only" << names;
    return false;
  }
  engine::Point at = button->centre();
  // Press and release each get a tick, and the settling wait lets a slide or a level's loading
  // finish, so the next call finds the new screen's scene logged.
  m_rt.touch(engine::TouchPhase::Began, at.x, at.y);
  tick();
  m_rt.touch(engine::TouchPhase::Ended, at.x, at.y);
  tick();
  advanceMs(kSettleMs);
  return true;
}

void PlayedGame::pressPause() {
  ASSERT_TRUE(m_game.console && m_game.console->pauseButton);
  auto box = m_game.console->pauseButton->contentBounds();
  double x = (box.xMin + box.xMax) / 2, y = (box.yMin + box.yMax) / 2;
  m_rt.touch(engine::TouchPhase::Began, x, y);
  tick();
  m_rt.touch(engine::TouchPhase::Ended, x, y);
  tick();
  advanceMs(kSettleMs);
}

// Drags from the ball to an offset of (dx, dy) and lets go; the ball flies the way of the drag.
// Moves are at most 10 apart: (150, 0) takes 15 of them, so with press and release the shot lasts
// 17 ticks. A zero drag still sends one move.
void PlayedGame::shoot(double dx, double dy) {
  ASSERT_TRUE(m_game.player);
  // The finger follows the ball while it falls, as a player's does, so the aim stays as meant.
  auto touch = [this](engine::TouchPhase phase, double k, double dx, double dy) {
    engine::Point ball = m_game.player->screenPosition();
    m_rt.touch(phase, ball.x + dx * k, ball.y + dy * k);
    tick();
  };
  touch(engine::TouchPhase::Began, 0, dx, dy);
  double length = std::hypot(dx, dy);
  int steps = std::max(1, static_cast<int>(std::ceil(length / kDragStep)));
  for (int i = 1; i <= steps; ++i)
    touch(engine::TouchPhase::Moved, static_cast<double>(i) / steps, dx, dy);
  touch(engine::TouchPhase::Ended, 1, dx, dy);
}

bool PlayedGame::runUntilScene(const std::string& scene, double ms) {
  double end = m_rt.engine().clock().ms() + ms;
  // Already being on the scene returns true without running a tick.
  while (m_game.current_scene != scene) {
    if (m_rt.engine().clock().ms() >= end) return false;
    tick();
  }
  return true;
}

bool PlayedGame::runUntilEvent(const std::string& event, double ms) {
  // Only an event logged from now on ends the wait; earlier ones of the same name are counted here
  // first.
  std::size_t seen = events(event).size();
  double end = m_rt.engine().clock().ms() + ms;
  while (events(event).size() == seen) {
    if (m_rt.engine().clock().ms() >= end) return false;
    tick();
  }
  return true;
}

bool PlayedGame::answerAlert(const std::string& title, int button) {
  const auto& alerts = m_rt.alerts();
  if (alerts.empty()) {
    ADD_FAILURE() << "no alert \"" << title << "\" open";
    return false;
  }
  // A wrong title is reported as a failure, but the alert is answered all the same.
  EXPECT_EQ(alerts.front().title, title);
  bool answered = m_rt.answerAlert(button);
  tick();
  return answered;
}

std::vector<std::string> PlayedGame::events(const std::string& event) const {
  return m_game.events->linesOf(event);
}

std::string PlayedGame::lastEvent(const std::string& event) const {
  auto lines = events(event);
  return lines.empty() ? "" : lines.back();
}

std::string PlayedGame::picture(const std::string& name) {
  const char* keep = std::getenv("ZUMBO_SCREENSHOTS");
  std::string folder = keep ? keep : m_pictures.path();
  std::filesystem::create_directories(folder);
  std::string path =
      folder + "/" + name + "@" + std::to_string(static_cast<int>(m_scale)) + "x.png";
  EXPECT_TRUE(m_rt.screenshot(path)) << path;
  return path;
}

PlayedGame::LevelButton PlayedGame::selectorLevel(int n) {
  auto selector = std::dynamic_pointer_cast<LevelSelector>(m_shell->currentScreen());
  if (!selector || !selector->level_buttons.count(n)) {
    ADD_FAILURE() << "no level selector with level " << n;
    return {};
  }
  LevelButton level;
  level.open = shows(selector->level_buttons[n]->defaultImage.get(), "menu_button_3-3");
  // Each star whose image comes from that file adds 1, so three of them give stars = 3.
  for (const auto& star : selector->stars[n]) level.stars += shows(star.get(), "menu_ico_star_2-2");
  return level;
}

}  // namespace zumbo
