#include "app/shell.h"

#include "game/device_keys.h"
#include "game/fonts.h"
#include "game/game.h"
#include "game/levels.h"
#include "app/startup.h"
#include "console/console.h"
#include "engine/runtime/window_runner.h"
#include "engine/system/print_debug.h"
#include "engine/system/while_alive.h"
#include "engine/system/warnings.h"
#include "game/event_log.h"
#include "services/adverts.h"
#include "services/native_alert.h"
#include "ui/credit.h"
#include "ui/intro_dialog.h"
#include "ui/level_menu.h"
#include "ui/main_menu.h"
#include "ui/options.h"
#include "ui/pause_menu.h"

namespace zumbo {

namespace {

constexpr double kLevelSwitchMs = 200;
constexpr int kLoadingStage = 4;
constexpr int kPageSize = 10;

// Pages count from 0 and the last may be partly filled: 25 levels give 24 / 10 = 2, and 30 levels
// give 2 as well.
int lastPage() {
  return (levels::count() - 1) / kPageSize;
}

// The console's overlay dims the running level under a menu or the story.
void dimRunningLevel(Game& game, bool dimmed) {
  if (game.console && game.console->bg_overlay) game.console->bg_overlay->isVisible = dimmed;
}

}  // namespace

std::shared_ptr<Shell> Shell::create(Game& game, ShellOptions options) {
  auto shell = std::make_shared<Shell>(Token{}, game, options);
  shell->start();
  return shell;
}

Shell::Shell(Token, Game& game, ShellOptions options)
    : m_game(game), m_options(options), m_notice(Notice::create(game)) {}

void Shell::start() {
  using engine::whileAlive;
  Game& game = m_game;
  m_level = std::make_unique<Level>(
      game, LevelHooks{.on_level_ended = whileAlive(*this, &Shell::on_level_ended),
                       .show_pause_menu = whileAlive(*this, &Shell::show_pause_menu),
                       .openStoryDialog = whileAlive(*this, &Shell::openStoryDialog),
                       .setLoadingText = whileAlive(*this, &Shell::setLoadingText)});
  m_focusRing = FocusRing::create(game);
  registerGameFonts(game.engine.display().fonts(), game.engine.system().resources());
  if (m_options.drawAlerts) m_alertBoards = AlertBoards::create(game);
  if (m_options.deviceLog) writeStartupLog(game, *m_options.deviceLog);
  m_splash = showSplash(game, nullptr);
  // The splash's pictures are the menu background's: kept, the first level's end finds them.
  for (const auto& image : m_splash)
    if (image) m_keptPictures.keep(*image);
  game.store.onSaveFailed(whileAlive(*this, &Shell::onSaveFailed));
  if (!game.store.create()) engine::print_debug::print_d("shell: the store could not be created");
  m_menuMusic = game.engine.audio().loadStream(kMenuMusicFile);
  // In a window the effects are decoded while the splash shows, not in the first menu's frame.
  if (game.engine.renderMode() == engine::RenderMode::Window) game.sounds.decodeAhead();
  m_keyListener = game.engine.input().addKeyListener(whileAlive(*this, &Shell::on_key));
  game.engine.onFocusLost(whileAlive(*this, &Shell::pauseOnFocusLoss));
  auto& timers = game.engine.timers();
  m_timers.store("first_menu", timers.performWithDelay(
                                   kFirstMenuMs, whileAlive(*this, &Shell::onFirstMenuTimer)));
  m_timers.store("splash",
                 timers.performWithDelay(kSplashEndMs, whileAlive(*this, &Shell::removeSplash)));
}

void Shell::openStoryDialog(std::function<void()> onClosed) {
  m_storyDialog = IntroDialog::open(m_game, std::move(onClosed), [&game = m_game](bool dimmed) {
    dimRunningLevel(game, dimmed);
  });
}

void Shell::setLoadingText(int stage) {
  if (m_menuBackground) m_menuBackground->setLoadingText(stage);
}

// A player who turns to another window mid-level finds the level paused on return: by the
// back key, through the input queue, so that a recorded run keeps the pause where it came.
void Shell::pauseOnFocusLoss() {
  if (m_game.current_scene != "game") return;
  m_game.engine.input().queueKey("back", engine::KeyPhase::Down);
  m_game.engine.input().queueKey("back", engine::KeyPhase::Up);
}

Shell::~Shell() {
  m_game.store.onSaveFailed({});
  m_game.engine.input().removeKeyListener(m_keyListener);
  m_game.engine.onFocusLost({});
  m_timers.cancelAll();
  if (m_exitAlert) m_game.engine.system().cancelAlert(m_exitAlert);
  if (auto dialog = m_storyDialog.lock()) dialog->dismiss();
  m_level->unload_level();
  for (auto& weak : m_screens)
    if (auto screen = weak.lock()) screen->destroy();
  m_menuBackground.reset();
  removeSplash();
  if (m_menuMusic) m_game.engine.audio().release(m_menuMusic);
}

void Shell::onFirstMenuTimer() {
  m_menuBackground = std::make_unique<MenuBackground>(m_game);
  m_keptPictures.keep(*m_menuBackground->group);
  show_main_menu();
  startSounds();
}

void Shell::startSounds() {
  load_sounds(m_game, m_menuMusic);
  startAdverts(m_game.flags, m_game.engine.system().deviceModel(), m_options.bridge);
}

void Shell::removeSplash() {
  for (auto& image : m_splash)
    if (image) image->removeSelf();
  m_splash.clear();
}

void Shell::startAtLevel(int n) {
  m_timers.cancelAll();
  removeSplash();
  startSounds();
  if (loadLevel(n)) return;
  engine::print_debug::print_d("shell: level " + std::to_string(n) +
                               " did not load; the main menu instead");
  show_main_menu();
}

// The player hears of it once, in the game, and plays on; the trace names the file and why.
void Shell::onSaveFailed(const std::string& file) {
  if (m_game.events) m_game.events->write("save_failed", {{"file", file}});
  m_notice->show("PROGRESS NOT SAVED", "The save folder cannot be written; play goes on.");
}

// A level file that is missing or damaged: said on the screen and in the log, and the player
// stays among the levels to choose another.
void Shell::onLevelNotLoaded(int n) {
  engine::warnings::warn("level " + std::to_string(n) + " could not be loaded");
  if (m_game.events) m_game.events->write("level_not_loaded", {{"level", n}});
  m_notice->show("LEVEL " + std::to_string(n) + " CANNOT BE PLAYED",
                 "Its file is missing or damaged.");
  if (m_menuBackground) m_menuBackground->hideLoading();
  // A level left from its pause menu is gone: the selector's close leads to the main menu.
  if (m_game.previous_scene == "pause_menu") m_game.previous_scene = "main_menu";
  showLevelSelector();
}

void Shell::ensureMenuBackground() {
  if (m_menuBackground) return;
  m_menuBackground = std::make_unique<MenuBackground>(m_game);
  m_keptPictures.keep(*m_menuBackground->group);
  // Behind a screen still on display (a pause menu leaving a torn-down level), so that it is
  // seen sliding away.
  if (!m_currentScreen || m_currentScreen->isDestroyed()) return;
  auto& stage = m_game.engine.stage();
  int below = stage.indexOf(m_currentScreen->group().get());
  if (below > 0) stage.insert(below, m_menuBackground->group);
}

// The screen stays in m_currentScreen while it slides, until showScreen() replaces it;
// ensureMenuBackground() relies on that to put the background behind it.
void Shell::leaveCurrentScreen(double time, SlideDirection direction) {
  if (m_currentScreen) m_currentScreen->slideOut(time, direction);
}

void Shell::showScreen(ScreenPtr screen, SlideDirection direction) {
  // Drops the entries of screens that are gone, so the list does not grow with every menu change.
  std::erase_if(m_screens, [](const auto& weak) { return weak.expired(); });
  m_screens.push_back(screen);
  // Takes over ownership from the previous screen; m_screens holds only weak references.
  m_currentScreen = std::move(screen);
  m_currentScreen->slideIn(Screen::kSlideMs, direction);
}

void Shell::show_main_menu() {
  ensureMenuBackground();
  if (!m_game.current_scene.empty()) requestMenuMusic(m_game, m_menuMusic);
  leaveCurrentScreen();
  showScreen(MainMenu::create(m_game, engine::whileAlive(*this, &Shell::callback_main_menu)));
}

void Shell::callback_main_menu(int code) {
  switch (code) {
    case MainMenu::kPlay:
      leaveCurrentScreen();
      showLevelSelector();
      return;
    case MainMenu::kCredits:
      leaveCurrentScreen();
      showScreen(Credit::create(m_game, engine::whileAlive(*this, &Shell::show_main_menu)));
      return;
    case MainMenu::kOptions:
      leaveCurrentScreen();
      showOptions(false);
      return;
    case MainMenu::kExit:
      askToExit();
      return;
    default:
      return;
  }
}

void Shell::askToExit() {
  if (m_exitAlert) return;  // one question at a time, however often the key is pressed
  m_exitAlert = showNativeAlert(m_game, "Exit ZUMBO", "Are you sure you want to exit?",
                                {"Yes", "No"}, engine::whileAlive(*this, &Shell::onExitAnswer));
}

void Shell::onExitAnswer(const engine::AlertEvent& answer) {
  m_exitAlert = 0;
  if (answer.action == "clicked" && answer.index == 1) m_game.engine.system().requestExit();
}

void Shell::showLevelSelector(SlideDirection direction) {
  auto callback = engine::whileAlive(*this, &Shell::callback_level_selector);
  int firstLevel = kPageSize * m_game.curr_levels_page + 1;
  showScreen(Screen::make<LevelSelector>(m_game, callback, firstLevel), direction);
}

void Shell::showLevelMenu() {
  auto callback = engine::whileAlive(*this, &Shell::callback_level_menu);
  showScreen(Screen::make<LevelMenu>(m_game, callback, m_lastLevelFinished));
  m_keptPictures.keep(*m_currentScreen->group());
}

void Shell::showOptions(bool fromPauseMenu) {
  auto callback = engine::whileAlive(*this, [fromPauseMenu](Shell& shell) {
    fromPauseMenu ? shell.show_pause_menu() : shell.show_main_menu();
  });
  showScreen(Screen::make<Options>(m_game, callback));
}

// The code is either a word, for turning a page, or a number, for a chosen level or for closing.
// Closing goes back to the scene the selector was opened from.
void Shell::callback_level_selector(const LevelSelectorCode& code) {
  if (const auto* word = std::get_if<std::string>(&code)) {
    bool next = *word == LevelSelector::kNext;
    if (!next && *word != LevelSelector::kPrev) return;
    int page = m_game.curr_levels_page + (next ? 1 : -1);
    // Checked before anything slides, so at the first or last page the selector simply stays.
    if (page < 0 || page > lastPage()) {
      engine::print_debug::print_d("shell: no level selector page " + std::to_string(page));
      return;
    }
    auto direction = next ? SlideDirection::Left : SlideDirection::Right;
    leaveCurrentScreen(Screen::kSlideMs, direction);
    // Set before the new selector is made, because its first level is worked out from this page.
    m_game.curr_levels_page = page;
    showLevelSelector(direction);
    return;
  }
  int number = std::get<int>(code);
  if (number != LevelSelector::kClose) {
    // A level paused behind the selector is still loaded and must go before another is loaded.
    // Coming from the result board there is none, since on_level_ended() has unloaded it.
    if (m_game.previous_scene == "pause_menu") leaveLevel();
    switch_level(number);
    return;
  }
  const std::string& from = m_game.previous_scene;
  if (from == "main_menu") {
    show_main_menu();
  } else if (from == "pause_menu") {
    leaveCurrentScreen();
    show_pause_menu();
  } else if (from == "level_menu") {
    leaveCurrentScreen();
    showLevelMenu();
  }
}

void Shell::callback_level_menu(int code) {
  switch (code) {
    case LevelMenu::kNextLevel:
      switch_level(m_game.curr_level + 1);
      return;
    case LevelMenu::kRetry:
      switch_level(m_game.curr_level);
      return;
    case LevelMenu::kLevelSelector:
      leaveCurrentScreen();
      showLevelSelector();
      return;
    case LevelMenu::kMainMenu:
      show_main_menu();
      return;
    default:
      return;
  }
}

void Shell::dimLevel(bool dimmed) {
  dimRunningLevel(m_game, dimmed);
}

void Shell::show_pause_menu() {
  if (!m_level->isRunning()) {
    engine::print_debug::print_d("shell: no level to pause");
    return;
  }
  if (m_game.current_scene == "game") dimLevel(true);
  if (m_game.current_scene == "options") leaveCurrentScreen();
  // The pause board repeats the level's task; a play message left under it would stick out
  // at its sides, undimmed.
  m_game.message.removeMessage();
  m_game.message.removeMessageExt();
  m_level->pauseLevel();
  showScreen(
      Screen::make<PauseMenu>(m_game, engine::whileAlive(*this, &Shell::callback_pause_menu)));
}

void Shell::resumeLevel() {
  dimLevel(false);
  leaveCurrentScreen();
  m_level->resumeLevel();
  m_game.previous_scene = "pause_menu";
  m_game.current_scene = "game";
}

void Shell::leaveLevel() {
  m_game.game_paused = false;
  m_level->unload_level();
}

void Shell::callback_pause_menu(int code) {
  switch (code) {
    case PauseMenu::kResume:
      resumeLevel();
      return;
    case PauseMenu::kRestart:
      leaveLevel();
      switch_level(m_game.curr_level);
      return;
    // The level stays loaded and paused here, so closing the selector can return to it; it is
    // unloaded only once a number is chosen.
    case PauseMenu::kLevelSelector:
      leaveCurrentScreen();
      showLevelSelector();
      return;
    case PauseMenu::kOptions:
      leaveCurrentScreen();
      showOptions(true);
      return;
    case PauseMenu::kMainMenu:
      leaveLevel();
      show_main_menu();
      return;
    default:
      return;
  }
}

void Shell::switch_level(int n) {
  if (m_levelSwitchPending) return;  // one level is on its way already
  leaveCurrentScreen(0);
  ensureMenuBackground();
  m_menuBackground->showLoading();
  m_menuBackground->setLoadingText(kLoadingStage);
  m_levelSwitchPending = true;
  m_timers.store("switch_level",
                 m_game.engine.timers().performWithDelay(
                     kLevelSwitchMs,
                     engine::whileAlive(*this, [n](Shell& shell) { shell.loadSwitchedLevel(n); })));
}

void Shell::loadSwitchedLevel(int n) {
  m_levelSwitchPending = false;
  if (!loadLevel(n)) {
    onLevelNotLoaded(n);
    return;
  }
  m_menuBackground.reset();
}

// Every level shows the same atlas, ball, console and explosions: the last level's pictures are
// kept until the next one has found those they share, rather than decoded and made into
// textures again.
bool Shell::loadLevel(int n) {
  engine::KeptPictures pictures;
  engine::Display& display = m_game.engine.display();
  display.onBitmapLoaded([&pictures](const engine::BitmapPtr& bitmap) { pictures.keep(bitmap); });
  bool loaded = m_level->load_level(n);
  display.onBitmapLoaded({});
  m_levelPictures = std::move(pictures);
  return loaded;
}

void Shell::on_level_ended() {
  if (!m_level->isRunning()) {
    engine::print_debug::print_d("shell: a level ended that is not running");
    return;
  }
  m_lastLevelFinished = m_game.run.finished;
  // The level may end while a menu stands over it (the back key came after the last star):
  // that menu goes, the result board comes.
  leaveCurrentScreen();
  m_game.game_paused = false;
  m_level->unload_level();
  ensureMenuBackground();
  showLevelMenu();
}

engine::Group* Shell::focusLayer() const {
  if (m_levelSwitchPending) return nullptr;
  if (auto dialog = m_storyDialog.lock(); dialog && !dialog->isClosed()) return dialog->group.get();
  if (m_game.current_scene == "game" || !m_currentScreen || m_currentScreen->isLeaving())
    return nullptr;
  return m_currentScreen->group().get();
}

bool Shell::on_key(const engine::KeyEvent& event) {
  if (m_alertBoards && m_alertBoards->onKey(event)) return true;
  if (engine::Group* layer = focusLayer(); layer && m_focusRing->onKey(event, *layer)) return true;
  if (event.phase != engine::KeyPhase::Down) return false;
  if (m_game.current_scene == "game" && !isBackKey(event.keyName)) return onPlayKey(event);
  if (!isBackKey(event.keyName)) return false;
  if (m_levelSwitchPending) return true;  // the screen is gone, the level not yet there
  const std::string& scene = m_game.current_scene;
  const std::string& from = m_game.previous_scene;
  if (scene == "main_menu") {
    callback_main_menu(MainMenu::kExit);
  } else if (scene == "level_selector") {
    if (from == "main_menu" || from == "pause_menu") callback_level_selector(LevelSelector::kClose);
  } else if (scene == "credit") {
    show_main_menu();
  } else if (scene == "pause_menu") {
    callback_pause_menu(PauseMenu::kResume);
  } else if (scene == "options") {
    if (from == "main_menu") show_main_menu();
    if (from == "pause_menu") show_pause_menu();
  } else if (scene == "game") {
    show_pause_menu();
  }
  return true;
}

bool Shell::onPlayKey(const engine::KeyEvent& event) {
  PlayKey key = playKey(event.keyName);
  if (key != PlayKey::Pause && key != PlayKey::Restart) return false;
  if (m_levelSwitchPending || !m_level->isRunning()) return true;
  // As the console's pause button: not while the level is won and the ball goes home.
  if (m_game.run.finished) return true;
  if (key == PlayKey::Pause) {
    show_pause_menu();
    return true;
  }
  leaveLevel();
  switch_level(m_game.curr_level);
  return true;
}

int runGame(Game& game, std::optional<int> startLevel) {
  auto shell = Shell::create(game);
  if (startLevel) shell->startAtLevel(*startLevel);
  return engine::runWindow(game.engine);
}

}  // namespace zumbo
