/*
 * Builds the result board out of what the store holds for the current level. A lost run is written
 * to the store first, so the figures read next already show it; the score table, the stars, the
 * verdict and the badge all draw on that one reading. Whether the player may go on is settled
 * once, as won access or as an offered skip, and both next buttons follow it. Presses leave
 * through the callback as codes, and the handlers run only while the board is shown.
 */
#include "ui/level_menu.h"

#include <string>

#include "game/game.h"
#include "game/levels.h"
#include "engine/system/number_format.h"
#include "engine/system/print_debug.h"
#include "services/buy_game.h"
#include "services/native_alert.h"
#include "game/display_text.h"
#include "game/images.h"
#include "ui/level_file.h"
#include "game/star_goals.h"

namespace zumbo {

namespace {

// The score table on the left of the board, the verdict and stars on the right.
constexpr double kPanelX = 172, kPanelY = 126, kPanelWidth = 188, kPanelHeight = 112;
// Captions and values are both right-aligned, so these are the right edges of the two columns.
constexpr double kCaptionRight = 196, kValueRight = 258;
constexpr double kTotalBarWidth = 200, kTotalBarHeight = 23;
constexpr double kVerdictX = 336, kVerdictY = 86, kVerdictSize = 18;
constexpr double kStarsY = 118, kStarSpacing = 42, kStarWidth = 38, kStarHeight = 37;
constexpr double kHintY = 150, kHintSpacing = 14, kHintSize = 12;
constexpr double kStarGrowMs = 1000, kStarSettleMs = 750, kStarGrownScale = 1.15;
constexpr double kBadgeX = 46, kBadgeY = 58, kBadgeWidth = 124, kBadgeHeight = 107;
constexpr double kBottomRowY = 222, kIconSize = 35;

constexpr const char* kCongratulations =
    "You have collected all stars and saved the universe once more. Your destiny is fulfilled "
    "and you have become a true super hero.";
constexpr const char* kRateTitle =
    "If you enjoy using Zumbo, would you mind taking a moment to rate it? It wouldn't take more "
    "than a minute. Thanks for your support!";

// A button in its disabled state: the same image pressed or not, and no handler.
ButtonOptions disabledButton(const char* image, double size) {
  return imageButton(image, image, size, size);
}

}  // namespace

LevelMenu::LevelMenu(Game& game, ScreenCallback callback, bool levelFinished)
    : BoardScreen(game, "level_menu"),
      m_callback(std::move(callback)),
      m_levelFinished(levelFinished) {}

void LevelMenu::build() {
  if (!m_levelFinished) storeLostRun();
  buildBoard();
  m_figures = level_menu_figures::runFigures(m_game.store.levelProgress(m_game.curr_level));
  addScoreTable();
  addVerdict();
  addStars();
  // Must come before addBottomRow(), which reads the two flags set here; in the other order both
  // would still be false and the large next button would be drawn disabled.
  addNextLevelButtons();
  congratulateOnTheLastLevel();
  addTitleAndSound();
  addBottomRow();
  markPersonalBest();
}

void LevelMenu::storeLostRun() {
  // A lost run clears the last run's figures and stars; the best score, the stars ever won and
  // the next level's open state stay.
  m_game.store.setLevelInfo({.id = m_game.curr_level});
}

void LevelMenu::addScoreTable() {
  auto panel = newImage(m_game, m_group.get(), "menu_bg-score_1-1.png", kPanelWidth, kPanelHeight);
  if (panel) panel->x = kPanelX, panel->y = kPanelY;
  // The panel is placed by its centre, so its top is 126 - 56 = 70. The rows count from there:
  // "Score:" is at 87, the total at 145 and the high score at 166.
  double top = kPanelY - kPanelHeight / 2;
  addScoreLine("Score:", m_figures.score_bonus, top + 17, 12);
  addScoreLine("Time bonus:", m_figures.time_bonus, top + 35, 12);
  addScoreLine("Balls bonus:", m_figures.lives_bonus, top + 53, 12);
  auto bar =
      newImage(m_game, m_group.get(), "menu_bg-score_2-1.png", kTotalBarWidth, kTotalBarHeight);
  if (bar) bar->x = kPanelX, bar->y = top + 75;
  addScoreLine("TOTAL SCORE:", m_figures.total_score, top + 75, 13);
  addScoreLine("HIGHSCORE:", m_figures.high_score, top + 96, 12);
}

void LevelMenu::addScoreLine(const char* caption, int value, double y, double size) {
  auto& display = m_game.engine.display();
  m_group->insert(
      displayText(display, caption, kCaptionRight, y, size, true, true, engine::TextAlign::Right));
  m_group->insert(displayText(display, engine::formatNumber(value), kValueRight, y, size, true,
                              true, engine::TextAlign::Right));
}

void LevelMenu::addVerdict() {
  auto verdict = level_menu_figures::verdictFor(m_figures.stars, m_levelFinished);
  auto& display = m_game.engine.display();
  m_group->insert(displayText(display, std::string(verdict.verdict), kVerdictX, kVerdictY,
                              kVerdictSize, true, true));
  // Up to three sources fill the hints, each replacing the one before: the verdict's own lines,
  // the star a won run missed, and the skip offer. The last two never meet, since one needs a won
  // run and the other a lost one.
  std::array<std::string, 3> hints;
  for (std::size_t i = 0; i < hints.size(); ++i) hints[i] = verdict.hints[i];
  // A won run short of three stars says which star it missed and why, in this level's numbers.
  const LevelRecord* record = levels::record(m_game.curr_level);
  // Three stars keep the verdict's praise, and a level without a record keeps the general hints,
  // as there are no numbers to quote.
  if (m_levelFinished && record && m_figures.stars < 3) {
    auto missed = star_goals::missedStar(*record, m_figures.stars);
    hints = {missed[0], missed[1], ""};
  }
  // Asks the method and not m_skipOffered, which is set only later, in addNextLevelButtons().
  if (isSkipOffered()) hints = {"Stuck? Skip to", "the next level and", "come back later"};
  for (std::size_t i = 0; i < hints.size(); ++i)
    m_group->insert(displayText(display, hints[i], kVerdictX,
                                kHintY + static_cast<double>(i) * kHintSpacing, kHintSize, true,
                                true));
}

void LevelMenu::addStars() {
  auto& tweens = m_game.engine.transitions();
  for (int i = 0; i < 3; ++i) {
    // The middle star stands under the verdict: the three centres are 294, 336 and 378.
    double x = kVerdictX + (i - 1) * kStarSpacing;
    auto place = newImage(m_game, m_group.get(), "menu_ico_star_1-1.png", kStarWidth, kStarHeight);
    if (place) place->x = x, place->y = kStarsY;
    // Stored even when the image is null, so the index always matches the star's number.
    starPlaces[static_cast<std::size_t>(i)] = place;
    // The empty place is drawn for all three stars; with two stars won, the third pass ends here.
    if (i >= m_figures.stars) continue;
    auto star = newImage(m_game, m_group.get(), "menu_ico_star_1-2.png", kStarWidth, kStarHeight);
    if (!star) continue;
    star->x = x, star->y = kStarsY;
    // The star starts at half size, grows to 1.15 in one second, then settles at 1 over the next
    // 0.75 seconds. Both tweens are made now, so the second one's delay must equal the first one's
    // time.
    star->xScale = star->yScale = 0.5;
    std::string name = "star" + std::to_string(i + 1);
    m_transitions.store(name + "_grow", tweens.to(star, {.time = kStarGrowMs,
                                                         .xScale = kStarGrownScale,
                                                         .yScale = kStarGrownScale}));
    // Settles from where the growth left it, once the growth has ended.
    m_transitions.store(
        name + "_settle",
        tweens.to(star, {.time = kStarSettleMs, .delay = kStarGrowMs, .xScale = 1, .yScale = 1}));
    // Holds only stars whose image loaded, so it can be shorter than m_figures.stars.
    wonStars.push_back(star);
  }
}

ButtonPtr LevelMenu::addButton(ButtonOptions options, double x, double y, int code) {
  options.x = x;
  options.y = y;
  // Code 0 leaves the handler as the caller set it. The large next button depends on this: it
  // brings goToNextLevel(), or no handler when disabled. The real codes start at 1.
  if (code != 0)
    options.onRelease = whileShown(*this, [code](LevelMenu& menu) {
      if (menu.m_callback) menu.m_callback(code);
    });
  return newButton(m_game, m_group.get(), std::move(options));
}

bool LevelMenu::isSkipOffered() const {
  int next = m_game.curr_level + 1;
  // The store counts the losses as the level ends (a game over counts one, a win ends them),
  // so a board shown again from the selector counts none, and losses before a restart of
  // the game count too.
  PlayMemory memory = m_game.store.playMemory();
  // The losses must belong to this level: three in a row on level 7 offer no skip on the board of
  // level 6. If the next level is already open there is nothing to skip, so the ordinary next
  // button serves. The file lookup stands behind the cheaper tests because it prints a debug line
  // when it fails.
  return !m_levelFinished && memory.losses_in_a_row >= kLossesBeforeSkip &&
         memory.lost_level == m_game.curr_level && next <= levels::count() &&
         hasLevelFile(m_game, next) &&
         !level_menu_figures::isNextLevelAvailable(m_game.curr_level, levels::count(),
                                                   m_game.store.levelProgress(next));
}

void LevelMenu::addNextLevelButtons() {
  int next = m_game.curr_level + 1;
  // On the last level `next` is one past the table. The store is still asked about it, but the
  // comparison with the level count makes the answer false, and the file is then not looked up.
  m_nextAvailable = level_menu_figures::isNextLevelAvailable(m_game.curr_level, levels::count(),
                                                             m_game.store.levelProgress(next)) &&
                    hasLevelFile(m_game, next);
  // Never true together with m_nextAvailable, since a skip needs a next level that is still
  // locked. A level that is open but has no file gives neither, and both next buttons are
  // disabled.
  m_skipOffered = isSkipOffered();
  bool goesOn = m_nextAvailable || m_skipOffered;
  auto quick = goesOn ? imageButton("menu_ico-top_quickplay_1-1.png",
                                    "menu_ico-top_quickplay_1-2.png", kIconSize, kIconSize)
                      : disabledButton("menu_ico-top_quickplay_1-4.png", kIconSize);
  if (goesOn) quick.onRelease = whileShown(*this, &LevelMenu::goToNextLevel);
  quickNextButton = board::addTopRightButton(m_game, *m_group, std::move(quick));
}

void LevelMenu::goToNextLevel() {
  // A skipped level stays unwon and keeps its stars; only the next one opens.
  if (m_skipOffered) m_game.store.setLevelInfo({.id = m_game.curr_level, .level_unlocked = 1});
  // Sent after the store is written, so the receiver of kNextLevel finds the unlock already
  // recorded. A skip sends the same code as an ordinary step to the next level.
  if (m_callback) m_callback(kNextLevel);
}

void LevelMenu::addBottomRow() {
  mainMenuButton = addButton(
      imageButton("menu_ico_main-menu_1-1.png", "menu_ico_main-menu_1-2.png", kIconSize, kIconSize),
      100, kBottomRowY, kMainMenu);
  levelSelectButton = addButton(imageButton("menu_ico_level-select_1-1.png",
                                            "menu_ico_level-select_1-2.png", kIconSize, kIconSize),
                                145, kBottomRowY, kLevelSelector);
  retryButton =
      addButton(imageButton("menu_retry-level_1-1.png", "menu_retry-level_1-2.png", 67, 60), 300,
                kBottomRowY - 4, kRetry);
  // A disabled next-level button sends nothing.
  bool goesOn = m_nextAvailable || m_skipOffered;
  auto next = goesOn ? imageButton("menu_next-level_1-1.png", "menu_next-level_1-2.png", 60, 60)
                     : disabledButton("menu_next-level_1-4.png", 60);
  if (goesOn) next.onRelease = whileShown(*this, &LevelMenu::goToNextLevel);
  // Marked as main only while it leads somewhere. Otherwise no button here is marked by this row,
  // and the keyboard focus falls back to the screen's largest one.
  next.isMain = goesOn;
  nextButton = addButton(std::move(next), 370, kBottomRowY - 4, 0);
}

void LevelMenu::congratulateOnTheLastLevel() {
  if (!m_levelFinished || m_game.curr_level != levels::count()) return;
  showNativeAlert(m_game, "Congratulations!", kCongratulations, {"OK"});
}

void LevelMenu::addTitleAndSound() {
  const LevelRecord* record = levels::record(m_game.curr_level);
  std::string title = record ? std::string(record->title) : "";
  if (!record)
    engine::print_debug::print_d("level_menu: no level " + std::to_string(m_game.curr_level));
  addTitle(title + (m_levelFinished ? " COMPLETED" : " FAILED"));
  // Only straight from the level: shown again from the level selector, the board is silent.
  if (m_game.previous_scene != "game") return;
  // The sound depends on the scene the board was opened from, so previous_scene must still name
  // that scene when the board is built.
  m_game.sounds.play(m_levelFinished ? "applause" : "level_failed", m_game.soundVolume);
}

void LevelMenu::markPersonalBest() {
  // A lost run fails this test: its total was cleared at the start of build(), and a personal best
  // needs a total above zero.
  if (!level_menu_figures::isPersonalBest(m_figures)) return;
  badge = newImage(m_game, m_group.get(), "menu_achivement_1-1.png", kBadgeWidth, kBadgeHeight);
  if (badge) badge->x = kBadgeX, badge->y = kBadgeY;
  // The rating question can come up only here, so it always follows a personal best.
  askToRate();
}

void LevelMenu::askToRate() {
  if (!m_game.flags.showRateDialog || !m_game.engine.system().isNetworkReachable()) return;
  if (!level_menu_figures::isRatePromptDue(m_game.store.getRateDialog(), m_game.now(),
                                           m_game.curr_level))
    return;
  // The handler takes the game and not the menu, because the answer may come after the board has
  // gone. The game must outlive the alert.
  Game& game = m_game;
  showNativeAlert(game, kRateTitle, "Rate Zumbo", {"Rate Zumbo", "No Thanks", "Remind me later"},
                  [&game](const engine::AlertEvent& answer) {
                    // An alert that ends without a click stores nothing, so the question stays due
                    // for the next personal best.
                    if (answer.action != "clicked") return;
                    // Buttons count from 1 in the order of the list above: "Rate Zumbo" is 1, "No
                    // Thanks" 2 and "Remind me later" 3.
                    auto state = level_menu_figures::rateAnswer(answer.index, game.now());
                    if (!state) return;
                    if (answer.index == 1) review_game(game);
                    game.store.setRateDialog(state->rate_dialog_choice,
                                             state->rate_dialog_first_show_date);
                  });
}

}  // namespace zumbo
