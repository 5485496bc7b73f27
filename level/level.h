#pragma once

#include <functional>
#include <span>

#include "game/game.h"
#include "game/levels.h"
#include "level/background_layers.h"
#include "level/backdrop_painter.h"
#include "level/camera.h"
#include "level/level_guides.h"

namespace zumbo {

class Teleport;

/// What the shell lends a level: the level's end, the pause menu, the story dialog and the
/// loading indicator. Any of them may be empty.
struct LevelHooks {
  /// The ball or the teleport ends the level (game over or win).
  std::function<void()> on_level_ended;
  /// The console's pause button.
  std::function<void()> show_pause_menu;
  /// Level 1 opens the story dialog over the paused level; it calls `onClosed` when closed.
  /// Empty: the dialog closes at once.
  std::function<void(std::function<void()> onClosed)> openStoryDialog;
  /// The loading indicator's stage (2, 3, 4) while a level loads.
  std::function<void(int stage)> setLoadingText;
};

/// The running level: builds level n of the level table from its level file (world, tagged
/// objects, background layers, strips, black frame, ball, console, music, ...) and tears it all
/// down again, in fixed orders. The world lives in `game.levelGroup`; the level's other shared
/// objects are the game's members (`ts`, `player`, `console`, `music`, `parallax`, ...).
class Level {
 public:
  /// A level of `game` that takes its records from `table` (the game's level table by default).
  Level(Game& game, LevelHooks hooks, std::span<const LevelRecord> table = levels::table());
  /// Tears a running level down.
  ~Level();
  Level(const Level&) = delete;
  Level& operator=(const Level&) = delete;

  /// Builds level n and starts it; false (traced), with the game as it was, for a number
  /// outside the table or a file that holds no level. A level still running is torn down first.
  bool load_level(int n);
  /// Tears the running level down; nothing when none runs.
  void unload_level();
  bool isRunning() const { return m_running; }

  /// The level's steps of the pause: input, clock, checks, strips, music, weather, ball,
  /// physics, loader, in that order.
  void pauseLevel();
  /// The level's steps of the resume, in the order the pause menu's resume takes them.
  void resumeLevel();

  /// Places the background layers behind the level group where it stands now.
  void move_backgrounds();
  /// The background layers of the running level.
  const BackgroundLayers& backgroundLayers() const { return m_layers; }
  /// The per-frame strip scroll is registered.
  bool isScrollingStrips() const { return m_parallaxListener != 0; }
  /// The view of the running level.
  Camera& camera() { return *m_camera; }
  /// The goals card and the marks towards what is out of view; null between levels.
  LevelGuides* guides() { return m_guides.get(); }

 private:
  /// The loader holding the records of the level's file; nothing is built yet.
  loader::TessaroLoaderPtr readLevelFile(const LevelRecord& record) const;
  void buildWorld(loader::TessaroLoaderPtr ts);
  /// Writes `level_start` with where the ball stands.
  void logStart(int n);
  void readWorldSize();
  void makeBall(const LevelRecord& record);
  void handOverTeleport();
  void endLevel();
  /// `act` for a callback of the running load: it acts only while that load stands (the load
  /// token is a weak handle to it; unloading or destroying the level drops it).
  std::function<void()> whileLoaded(void (Level::*act)());
  /// A weak handle to the level that expires with the running load (it shares the load
  /// token's count): what the load's callbacks reach the level through.
  std::weak_ptr<Level> thisLoad();
  void placeInitialView();
  void destroyBall();
  void startLevel(int n, const LevelRecord& record);
  void openStory(const LevelRecord& record);
  void showTitles(const LevelRecord& record);
  void startParallaxScroll();
  void stopParallaxScroll();
  void removeWorld();
  void setLoadingText(int stage) const;

  Game& m_game;
  LevelHooks m_hooks;
  std::span<const LevelRecord> m_table;
  BackgroundLayers m_layers;
  DecorationArt m_decorationArt;
  std::shared_ptr<Camera> m_camera;
  engine::GroupPtr m_smokeTrail;
  std::shared_ptr<Teleport> m_teleport;
  engine::ListenerId m_parallaxListener = 0;
  std::shared_ptr<LevelGuides> m_guides;
  bool m_running = false;
  // Lives as long as one load: a callback of a load that is gone (a story dialog closed after
  // its level, an end reported late) does nothing.
  std::shared_ptr<int> m_loadToken;
};

}  // namespace zumbo
