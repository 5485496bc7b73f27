#pragma once

#include <iostream>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/display/kept_pictures.h"
#include "engine/display/image.h"
#include "engine/input/events.h"
#include "engine/time/stash.h"
#include "level/level.h"
#include "ui/alert_board.h"
#include "ui/focus_ring.h"
#include "ui/level_selector.h"
#include "ui/menu_background.h"
#include "ui/notice.h"
#include "ui/scene.h"

namespace zumbo {

class AdvertisingBridge;
class Game;
class IntroDialog;

struct ShellOptions {
  /// The native advertising bridge of a phone build; a desktop build has none.
  AdvertisingBridge* bridge = nullptr;
  /// Where the two start-up lines of the device log go.
  std::ostream* deviceLog = &std::cout;
  /// The alerts are boards the game draws (off: left to the platform, or to a replay's lines).
  bool drawAlerts = true;
};

/// The application shell: start-up, the screen state machine and the back key. It owns the
/// screen on display, the menu background and the running level, and answers every screen's
/// codes; a screen never opens another one. Every callback it hands out (to the engine, the
/// store, the level, the screens) reaches it through its weak handle.
class Shell : public std::enable_shared_from_this<Shell> {
  struct Token {};

 public:
  /// Runs the start sequence: device log, splash, store, menu theme stream, back key, and the
  /// timers that bring the main menu at 750 ms and take the splash away at 3000 ms.
  static std::shared_ptr<Shell> create(Game& game, ShellOptions options = {});
  /// Use `create`.
  Shell(Token, Game& game, ShellOptions options);
  /// Takes down the level, the screens and the background, and stops listening.
  ~Shell();
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  /// Goes straight into level n, without the menus first (`zumbo --level N`).
  void startAtLevel(int n);

  /// Shows the main menu (with the menu theme, except at start-up, where the sounds start it).
  void show_main_menu();
  /// 1 play, 2 credits, 3 options, 5 the exit question (the back key).
  void callback_main_menu(int code);
  /// 9999 close, "next", "prev", or a level number.
  void callback_level_selector(const LevelSelectorCode& code);
  /// 1 next level, 2 retry, 3 level selector, 4 main menu.
  void callback_level_menu(int code);
  /// Pauses the running level and shows the pause menu.
  void show_pause_menu();
  /// 1 resume, 2 restart, 3 level selector, 4 options, 5 main menu.
  void callback_pause_menu(int code);
  /// Leaves the screen shown, shows the loading sign and loads level n 200 ms later.
  void switch_level(int n);
  /// The level has ended (teleport or game over): tears it down and shows the result board.
  void on_level_ended();
  /// The back key (Escape, the controller's B) on its way down, and in a level the pause and
  /// restart keys; true when handled (always for the back key).
  bool on_key(const engine::KeyEvent& event);

  const ScreenPtr& currentScreen() const { return m_currentScreen; }
  /// The game's own alert boards, over every screen; null when the game does not draw them.
  const AlertBoards* alertBoards() const { return m_alertBoards.get(); }
  MenuBackground* menuBackground() const { return m_menuBackground.get(); }
  bool lastLevelFinished() const { return m_lastLevelFinished; }
  Level& level() { return *m_level; }
  /// The splash images, until the 3000 ms timer takes them away.
  const std::vector<std::shared_ptr<engine::Image>>& splash() const { return m_splash; }
  /// The notice at the top of the screen (a save that failed, a level that did not load).
  const Notice& notice() const { return *m_notice; }

 private:
  /// The start sequence, once the shell is owned.
  void start();
  void onFirstMenuTimer();
  void removeSplash();
  void startSounds();
  void ensureMenuBackground();
  bool loadLevel(int n);
  void leaveCurrentScreen(double time = Screen::kSlideMs,
                          SlideDirection direction = SlideDirection::Left);
  void showScreen(ScreenPtr screen, SlideDirection direction = SlideDirection::Left);
  void showLevelSelector(SlideDirection direction = SlideDirection::Left);
  void showLevelMenu();
  void showOptions(bool fromPauseMenu);
  void askToExit();
  void onExitAnswer(const engine::AlertEvent& answer);
  /// The end of `switch_level`'s wait: the level comes, or the selector says it cannot.
  void loadSwitchedLevel(int n);
  bool onPlayKey(const engine::KeyEvent& event);
  /// The buttons the keys reach now: the story's, else the screen's; none in play.
  engine::Group* focusLayer() const;
  void resumeLevel();
  void leaveLevel();
  void dimLevel(bool dimmed);
  void onSaveFailed(const std::string& file);
  void pauseOnFocusLoss();
  /// The level's hooks: the story dialog over level 1, the loading sign's stage.
  void openStoryDialog(std::function<void()> onClosed);
  void setLoadingText(int stage);
  void onLevelNotLoaded(int n);

  Game& m_game;
  ShellOptions m_options;
  std::shared_ptr<Notice> m_notice;
  std::unique_ptr<Level> m_level;  // made once the shell is owned: its hooks reach it weakly
  ScreenPtr m_currentScreen;
  std::unique_ptr<MenuBackground> m_menuBackground;
  // The menu background's and the result board's pictures: every level's end shows them again.
  engine::KeptPictures m_keptPictures;
  engine::KeptPictures m_levelPictures;  // the last level's, until the next has loaded
  bool m_lastLevelFinished = false;
  engine::Sound m_menuMusic;
  std::vector<std::shared_ptr<engine::Image>> m_splash;
  std::vector<std::weak_ptr<Screen>> m_screens;  // every screen made, to take down at the end
  std::weak_ptr<IntroDialog> m_storyDialog;
  engine::TimerStash m_timers;
  engine::ListenerId m_keyListener = 0;
  bool m_levelSwitchPending = false;
  int m_exitAlert = 0;  // the exit question on display, by id
  std::shared_ptr<FocusRing> m_focusRing;
  std::shared_ptr<AlertBoards> m_alertBoards;
};

/// Runs the game in a window until the player leaves it: a shell on `game`, straight into
/// `startLevel` when one is given. Returns the program's exit status.
int runGame(Game& game, std::optional<int> startLevel = std::nullopt);

}  // namespace zumbo
