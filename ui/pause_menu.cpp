/*
 * Builds the pause screen: the level's title, the state of the run, the goals and task text, and
 * buttons for resuming or going elsewhere. A button changes nothing in the run itself; it sends a
 * code through send, and the callback's owner acts on it. The texts are made once in build, so
 * they show the time and score as they stood then and do not follow later changes.
 */
#include "ui/pause_menu.h"

#include <string>

#include "game/game.h"
#include "game/levels.h"
#include "engine/system/number_format.h"
#include "engine/system/print_debug.h"
#include "game/display_text.h"
#include "ui/pause_menu_hint.h"
#include "game/goals_plate.h"

namespace zumbo {

namespace {

constexpr double kTextSize = 14;
constexpr double kIconSize = 35, kBottomRowY = 232;
constexpr double kWideWidth = 294, kWideHeight = 35;
constexpr double kGoalsBelow = 20;  // under the resume button, over the task text

}  // namespace

PauseMenu::PauseMenu(Game& game, ScreenCallback callback)
    : BoardScreen(game, "pause_menu"), m_callback(std::move(callback)) {}

void PauseMenu::build() {
  buildBoard();
  // The close button takes the logo away at once; the scene flow then resumes the level.
  addCloseButton(whileShown(*this, [](PauseMenu& menu) {
    if (menu.logo) menu.logo->isVisible = false;
    menu.send(kResume);
  }));
  // A level with no record still gets its buttons, so the player can resume or leave. Its title is
  // then just " PAUSED", and addTexts logs the level number and adds no lines or goals.
  const LevelRecord* record = levels::record(m_game.curr_level);
  addTitle((record ? std::string(record->title) : "") + " PAUSED");
  addBottomRow();
  addResumeButton();
  addTexts();
}

void PauseMenu::send(int code) {
  if (m_callback) m_callback(code);
}

ButtonPtr PauseMenu::addIcon(const char* image, const char* pressed, double x, int code) {
  auto options = imageButton(image, pressed, kIconSize, kIconSize);
  options.x = x;
  options.y = kBottomRowY;
  options.onRelease = whileShown(*this, [code](PauseMenu& menu) { menu.send(code); });
  return newButton(m_game, m_group.get(), std::move(options));
}

void PauseMenu::addBottomRow() {
  // The icons mirror each other about x = 240: 100 with 380, and 145 with 335. Neighbours are 45
  // points apart, which leaves 10 between icons 35 wide.
  mainMenuButton =
      addIcon("menu_ico_main-menu_1-1.png", "menu_ico_main-menu_1-2.png", 100, kMainMenu);
  optionsButton = addIcon("menu_ico_options_1-1.png", "menu_ico_options_1-2.png", 145, kOptions);
  levelSelectButton = addIcon("menu_ico_level-select_1-1.png", "menu_ico_level-select_1-2.png", 335,
                              kLevelSelector);
  restartButton = addIcon("menu_ico_restart_1-1.png", "menu_ico_restart_1-2.png", 380, kRestart);
}

void PauseMenu::addResumeButton() {
  auto options = imageButton("menu_button_1-1.png", "menu_button_1-2.png", kWideWidth, kWideHeight);
  options.text = "RESUME PLAYING";
  options.font = kDisplayFont;
  options.size = 20;
  options.x = m_game.W / 2;
  // The button reaches from 27.5 points above the middle to 7.5 below it. That fits between the
  // score line at 40 above and the goals plate at 20 below, so moving one means checking the
  // others.
  options.y = m_game.H / 2 - 10;
  options.onRelease = whileShown(*this, [](PauseMenu& menu) { menu.send(kResume); });
  resumeButton = newButton(m_game, m_group.get(), std::move(options));
}

void PauseMenu::addLine(const std::string& text, double y) {
  m_group->insert(
      displayText(m_game.engine.display(), text, m_game.W / 2, y, kTextSize, true, true));
}

void PauseMenu::addTexts() {
  const LevelRecord* record = levels::record(m_game.curr_level);
  if (!record) {
    engine::print_debug::print_d("pause_menu: no level " + std::to_string(m_game.curr_level));
    return;
  }
  int remaining = m_game.run.secondsLeft, score = m_game.run.score;
  double mid = m_game.H / 2;
  int n = m_game.curr_level;
  // The hint depends on the next level as well as this one, so the progress of both is read.
  bool nextOpen = m_game.store.levelProgress(n + 1).level_unlocked == 1;
  addLine(std::string(pause_menu_hint::hintFor(m_game.store.levelProgress(n), nextOpen)), mid - 80);
  addLine(pause_menu_hint::remainingTimeLine(remaining, record->time_to_finish), mid - 60);
  addLine("Score: " + engine::formatNumber(score), mid - 40);
  goalsPlate = newGoalsPlate(m_game, m_group.get(), *record, m_game.W / 2, mid + kGoalsBelow);
  bool hasSecondLine = record->on_load_title_ext.has_value();
  // One line of task text stands at 46 below the middle. With a second line the first moves up to
  // 36, leaving 16 points between it and the second at 52.
  addLine(std::string(record->on_load_title), hasSecondLine ? mid + 36 : mid + 46);
  addLine(std::string(record->on_load_title_ext.value_or("")), mid + 52);
}

}  // namespace zumbo
