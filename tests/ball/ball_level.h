#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/levels.h"
#include "ball/player.h"
#include "engine/testing/temp_dir.h"
#include "engine/testing/test_runtime.h"

namespace zumbo::testing {

/// What a test level is made of: a fixture file of tests/ball/fixtures and the level's rules.
struct LevelSetup {
  std::string file = "open_floor";
  int lives = 5;
  int sticky_cnt = 0;
  int stop_cnt = 0;
  int turbo_cnt = 0;
  int bomb_cnt = 0;
  int seconds = 60;
  double startx = 60;
  double starty = 272;
  engine::RenderMode mode = engine::RenderMode::None;
  double contentScale = 1;
};

/// A running level built as level loading builds one, from a fixture file and the game's real
/// art, sounds and fonts: loader, ball, teleport and console, on the test runtime. The camera
/// is not running: the world is one screen and the view stays at (0, 0). The level has run for
/// a second when it is made, so a ball on the floor rests.
class BallLevel {
 public:
  explicit BallLevel(LevelSetup setup = {});
  /// Tears the level down in the level's order.
  ~BallLevel();

  engine::TestRuntime& rt() { return *m_rt; }
  engine::Engine& engine() { return m_rt->engine(); }
  Game& game() { return *m_game; }
  Player& ball() { return *m_game->player; }
  Console& console() { return *m_game->console; }
  const LevelRecord& record() const { return m_record; }
  int levelsEnded() const { return m_levelsEnded; }

  /// Runs ticks until the clock has moved by `ms`.
  void run(double ms) { m_rt->advanceMs(ms); }
  /// The ball's centre on screen.
  engine::Point ballOnScreen() const;
  /// A drag that begins on the ball's centre and moves out to (dx, dy) from it in steps of at
  /// most 10 points, one tick each, then lets go there.
  void drag(double dx, double dy);
  /// Begins on the ball and moves out to (dx, dy) without letting go.
  void aim(double dx, double dy);
  /// Lets go at (dx, dy) from where the drag began.
  void release(double dx, double dy);
  /// Puts the ball at a world point, at rest.
  void placeBall(double x, double y);
  /// Runs until the ball has been judged at rest, at most `ms`; false when it never rests.
  bool runUntilRest(double ms = 8000);

  /// True when a message line on the stage shows `text`.
  bool shows(const std::string& text) const;
  /// The sequence of the face animation playing on the ball, or "".
  std::string faceSequence() const;
  const engine::GroupPtr& smokeTrail() const { return m_smokeTrail; }
  /// The level's sprite of that unique name, or null.
  engine::DisplayObjectPtr sprite(const std::string& name) const;

  /// The lines of `event` in the event log.
  std::vector<std::string> events(const std::string& event) const;
  /// The number after "key": in `line`.
  static double field(const std::string& line, const std::string& key);

 private:
  void buildResources(const std::string& file);
  void buildWorld();
  void buildBall();
  void buildConsole();

  LevelSetup m_setup;
  LevelRecord m_record;
  engine::TempDir m_resources;
  std::unique_ptr<engine::TestRuntime> m_rt;
  std::unique_ptr<Game> m_game;
  engine::GroupPtr m_smokeTrail;
  engine::Point m_dragStart;
  int m_levelsEnded = 0;
};

}  // namespace zumbo::testing
