/*
 * Shows one page of level buttons and reports what the player picks. A level button, an arrow, the
 * close button and a swipe all end in send(), which passes a single number to the callback; the
 * page itself never changes, as turning it is left to the receiver. The stored progress decides
 * which levels are open and which show stars. The swipe listener is registered with the game's
 * input, not with the board's group, so it has to be removed by hand, after a swipe or when the
 * screen is destroyed.
 */
#include "ui/level_selector.h"

#include "game/game.h"
#include "game/levels.h"
#include "game/display_text.h"
#include "game/images.h"
#include "ui/level_file.h"

namespace zumbo {

namespace {

constexpr double kLevelButtonSize = 54;
constexpr double kArrowWidth = 25, kArrowHeight = 63;
constexpr double kStarWidth = 14, kStarHeight = 13;
constexpr double kStarSpacing = 15, kStarsBelow = 13;
constexpr double kCaptionSize = 18, kCaptionOffset = -4;
constexpr double kTotalBelow = 44, kTotalStarGap = 30, kTotalSize = 13;

}  // namespace

LevelSelector::LevelSelector(Game& game, LevelSelectorCallback callback, int firstLevel)
    // Paging from one page to the next keeps the scene the selector was opened from.
    : BoardScreen(game, "level_selector", game.current_scene != "level_selector"),
      m_callback(std::move(callback)),
      m_page(level_selector_page::pageOf(firstLevel, levels::count())) {}

void LevelSelector::build() {
  buildBoard();
  addCloseButton(whileShown(*this, [](LevelSelector& selector) { selector.send(kClose); }));
  addTitle(std::string(level_selector_page::groupName(m_page)));
  addPageArrows();
  // One read serves the whole page; entry 0 belongs to m_page.first, so on a page starting at 16
  // level 18 is entry 2.
  auto stored = m_game.store.levelsProgress(m_page.first, m_page.last);
  for (int level = m_page.first; level <= m_page.last; ++level) {
    auto index = static_cast<std::size_t>(level - m_page.first);
    // If the store returns fewer entries than the page has levels, the rest are drawn from default
    // progress.
    addLevel(level, index < stored.size() ? stored[index] : LevelProgress{});
  }
  addTotalStars();
  listenForSwipes();
}

void LevelSelector::addPageArrows() {
  double midY = m_game.H / 2;
  if (level_selector_page::hasPrevious(m_page)) {
    auto options =
        imageButton("menu_ico-prev_1-1.png", "menu_ico-prev_1-2.png", kArrowWidth, kArrowHeight);
    // The arrow is placed by its centre, so half its width puts its outer side on the screen's
    // edge; the next arrow mirrors this on the right.
    options.x = kArrowWidth / 2;
    options.y = midY;
    options.onRelease = whileShown(*this, [](LevelSelector& selector) { selector.send(kPrev); });
    previous_button = newButton(m_game, m_group.get(), std::move(options));
  }
  if (level_selector_page::hasNext(m_page, levels::count())) {
    auto options =
        imageButton("menu_ico-next_1-1.png", "menu_ico-next_1-2.png", kArrowWidth, kArrowHeight);
    options.x = m_game.W - kArrowWidth / 2;
    options.y = midY;
    options.onRelease = whileShown(*this, [](LevelSelector& selector) { selector.send(kNext); });
    next_button = newButton(m_game, m_group.get(), std::move(options));
  }
}

void LevelSelector::addLevel(int level, const LevelProgress& progress) {
  // The levelsOpen switch lifts the lock but not the need for a level file. The file is looked up
  // last, so a locked level prints no debug line about a missing one.
  bool open = (level_selector_page::isUnlocked(progress) || m_game.levelsOpen) &&
              hasLevelFile(m_game, level);
  // A closed level uses one image for both states, so a press does not change its look.
  ButtonOptions options = open ? imageButton("menu_button_3-3.png", "menu_button_3-4.png",
                                             kLevelButtonSize, kLevelButtonSize)
                               : imageButton("menu_button_3-2.png", "menu_button_3-2.png",
                                             kLevelButtonSize, kLevelButtonSize);
  engine::Point at = level_selector_page::buttonPosition(m_page, level);
  options.x = at.x;
  options.y = at.y;
  options.text = std::to_string(level);
  options.font = kDisplayFont;
  options.size = kCaptionSize;
  options.offset = kCaptionOffset;
  // A closed level gets no handler and sends nothing. An open one sends its own number through the
  // same callback as kClose, kPrev and kNext, so those codes must differ from every level number.
  if (open)
    options.onRelease =
        whileShown(*this, [level](LevelSelector& selector) { selector.send(level); });
  level_buttons[level] = newButton(m_game, m_group.get(), std::move(options));
  // Only a level won once shows its row of stars, empty ones too: one never won shows none.
  if (level_selector_page::wasWon(progress))
    addStars(level, at, level_selector_page::starsEverWon(progress));
}

void LevelSelector::addTotalStars() {
  // Counts over all levels, not just this page, at three stars a level: 40 levels give "n / 120".
  int total = level_selector_page::totalStars(m_game.store.levelsProgress(1, levels::count()));
  std::string text = std::to_string(total) + " / " + std::to_string(3 * levels::count());
  auto star = newImage(m_game, m_group.get(), "menu_ico_star_2-2.png", kStarWidth, kStarHeight);
  // Measured from the place of the page's sixth level, 44 below it.
  double y = level_selector_page::buttonPosition(m_page, m_page.first + 5).y + kTotalBelow;
  if (star) star->x = m_game.W / 2 - kTotalStarGap, star->y = y;
  // The text starts 12 to the right of the star's centre and is left-aligned, so a longer total
  // grows away from the star.
  totalStarsText = displayText(m_game.engine.display(), text, m_game.W / 2 - kTotalStarGap + 12, y,
                               kTotalSize, true, true, engine::TextAlign::Left);
  m_group->insert(totalStarsText);
}

void LevelSelector::addStars(int level, engine::Point at, int won) {
  auto& row = stars[level];
  // Won stars fill from the left: with two won, the images at -15 and 0 from the button's centre
  // are full and the one at +15 is empty. A missing image leaves its slot unset and the others
  // keep their places.
  for (int i = 0; i < 3; ++i) {
    auto star =
        newImage(m_game, m_group.get(), i < won ? "menu_ico_star_2-2.png" : "menu_ico_star_2-1.png",
                 kStarWidth, kStarHeight);
    if (!star) continue;
    star->x = at.x + (i - 1) * kStarSpacing;
    star->y = at.y + kStarsBelow;
    row[static_cast<std::size_t>(i)] = star;
  }
}

void LevelSelector::listenForSwipes() {
  // The input holds this handler, so a shared pointer here would keep the screen alive for as long
  // as the listener is registered. The cast is needed because weak_from_this() gives the base
  // type; a screen already gone yields null and the touch is left alone.
  std::weak_ptr<Screen> weak = weak_from_this();
  m_swipeListener = m_game.engine.input().addTouchListener([weak](const engine::TouchEvent& e) {
    auto self = std::static_pointer_cast<LevelSelector>(weak.lock());
    return self && self->onSwipeTouch(e);
  });
}

// Returns true only for the touch that turns the page; the start of a touch is merely noted and
// reported as not handled.
bool LevelSelector::onSwipeTouch(const engine::TouchEvent& event) {
  if (isLeaving()) return false;
  if (event.phase == engine::TouchPhase::Began) {
    m_swipeStart = {event.x, event.y};
    m_swiping = true;
    return false;
  }
  // An end counts only after a start seen by this page. A finger already down when the page
  // appeared therefore turns nothing when it lifts.
  if (event.phase != engine::TouchPhase::Ended || !m_swiping) return false;
  m_swiping = false;
  auto swipe =
      level_selector_page::swipeOf(m_swipeStart, {event.x, event.y}, m_page, levels::count());
  if (swipe == level_selector_page::Swipe::None) return false;
  // One page turn per page: the old page ignores swipes while it slides away.
  m_game.engine.input().removeTouchListener(m_swipeListener);
  // Zero means no listener is registered, which keeps onDestroy() from removing the same one
  // again.
  m_swipeListener = 0;
  send(swipe == level_selector_page::Swipe::Next ? kNext : kPrev);
  return true;
}

// The callback may be empty, in which case the choice is dropped.
void LevelSelector::send(LevelSelectorCode code) {
  if (m_callback) m_callback(code);
}

void LevelSelector::onDestroy() {
  // Covers the pages left by a button or an arrow, whose listener is still registered at this
  // point.
  if (m_swipeListener) m_game.engine.input().removeTouchListener(m_swipeListener);
  m_swipeListener = 0;
  BoardScreen::onDestroy();
}

}  // namespace zumbo
