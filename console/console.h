#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "console/console_clock.h"
#include "game/level_run.h"
#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/input/events.h"
#include "engine/time/stash.h"
#include "engine/time/timers.h"

namespace zumbo {

class Game;

/// One power-up button of the toolbar. Its group holds, in this order, the selected, the idle
/// and the empty image, the count's badge and label; one image is visible at a time.
struct PowerUp {
  engine::GroupPtr group;
  std::shared_ptr<engine::Image> selected;
  std::shared_ptr<engine::Image> idle;
  std::shared_ptr<engine::Image> empty;
  std::shared_ptr<engine::Text> label;
  bool armed = false;  ///< a touch began on it while it had uses
  engine::ListenerId listener = 0;
};

/// The four power-up buttons, by slot: 1 sticky, 2 stop, 3 turbo, 4 bomb.
class PowerUps {
 public:
  static constexpr int kCount = 4;
  /// The button of slot 1 to 4; another slot traces and gives a spare button that no one shows.
  PowerUp& operator[](int slot);
  const PowerUp& operator[](int slot) const;

 private:
  std::array<PowerUp, kCount> m_slots;
  PowerUp m_none;
};

/// The sliding toolbar in the top-left corner.
struct Toolbar {
  engine::GroupPtr group;
  bool opened = true;
  std::shared_ptr<engine::Image> bg;
  std::shared_ptr<engine::Image> bg_hook;  ///< the slider's handle
  std::shared_ptr<engine::Image> icon;     ///< the slider icon: open or closed
  bool armed = false;                      ///< a touch on the hook began
};

/// The black frame just outside the content area.
struct Border {
  engine::GroupPtr group;
  std::shared_ptr<engine::RectShape> topPlatform;
  std::shared_ptr<engine::RectShape> bottomPlatform;
  std::shared_ptr<engine::RectShape> rightPlatform;
  std::shared_ptr<engine::RectShape> leftPlatform;
};

/// The in-game heads-up display, a view of the level run (`Game::run`): the toolbar with the
/// power-up buttons and the balls and stars counters, the pause button, the black frame and the
/// pause overlay; its clock counts the run's seconds down. One per level; `Game::console` holds it.
class Console : public LevelRunView, public std::enable_shared_from_this<Console> {
  struct Token {};

 public:
  /// The console of the level run as it starts (its balls, seconds, stars and power-ups),
  /// watching the run. `show_pause_menu` is called by a completed pause tap.
  static std::shared_ptr<Console> create(Game& game, std::function<void()> show_pause_menu);
  Console(Token, Game& game, std::function<void()> show_pause_menu);
  /// Destroys what is left.
  ~Console() override;
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  const std::string name = "console";
  /// A touch on the pause button began and has not yet paused the game (view drag refused).
  bool canSetPause = false;
  /// The one-second countdown of the run's clock; the game's pause and resume pause and
  /// resume it.
  engine::TimerPtr elapsedTimer;

  PowerUps powerUps;
  Toolbar toolbar;
  std::shared_ptr<engine::Text> LivesLeft;
  std::shared_ptr<engine::Text> LivesTotal;
  std::shared_ptr<engine::Text> StarsCollected;
  std::shared_ptr<engine::Text> StarsTotal;
  /// The time left, beside the pause button.
  std::unique_ptr<ConsoleClock> clock;
  /// The pause button.
  engine::GroupPtr pauseButton;
  /// The dimming overlay of the pause screen and the story dialog; hidden.
  engine::GroupPtr bg_overlay;
  Border border;

  /// Shows the run: the balls left, the stars taken, each power-up's uses left and the one in
  /// use (selected; idle with uses left, empty without).
  void showRun(const LevelRun& run) override;
  /// A tap on the power-up button of `slot` (1 sticky, 2 stop, 3 turbo, 4 bomb), as a key
  /// gives it; nothing for a power-up the level does not offer.
  void tapPowerUp(int slot);
  /// Detaches and attaches the pause button's touch handler (while the view is dragged).
  void removePauseListener();
  void addPauseListener();
  /// Cancels the countdown and the slider's moves, detaches the handlers and removes every
  /// display object of the console. Again does nothing.
  void destroy();

  /// The toolbar's x when open and when closed.
  double openX() const { return m_openX; }
  double closedX() const { return m_closedX; }

 private:
  void makeBorder();
  void makeOverlay();
  void startCountdown(int seconds);
  void makeToolbar();
  void makeCounters(const LevelRun& run);
  void makePowerUps(const LevelRun& run);
  void makePauseButton();
  void setSliderIcon(bool opened);

  /// Attaches the touch handlers, each reaching the console only while it lives.
  void listen();
  engine::DisplayObject::TouchListener handler(bool (Console::*on)(const engine::TouchEvent&));
  bool onHookTouch(const engine::TouchEvent& event);
  bool onPowerUpTouch(int slot, const engine::TouchEvent& event);
  bool onPauseTouch(const engine::TouchEvent& event);
  /// 1 to 4 (X, Y, the shoulders) during play: the power-up buttons' taps.
  bool onPowerUpKey(const engine::KeyEvent& event);
  void setPowerUp(PowerUpKind kind);

  Game& m_game;
  std::function<void()> m_showPauseMenu;
  double m_openX = 0;
  double m_closedX = 0;
  engine::ListenerId m_hookListener = 0;
  engine::ListenerId m_pauseListener = 0;
  engine::ListenerId m_keyListener = 0;
  engine::TransitionStash m_transitions;
  bool m_destroyed = false;
};

}  // namespace zumbo
