/*
 * Works out the pages of the level selector as plain calculations: which levels a page holds,
 * where each button stands, how many stars count and what a swipe asks for. pageOf makes the Page
 * that the title, position and swipe functions take. Nothing is kept between calls, so the caller
 * passes the level count each time.
 */
#include "ui/level_selector_page.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/levels_group.h"
#include "engine/system/print_debug.h"

namespace zumbo::level_selector_page {

namespace {

constexpr int kPerRow = 5;
constexpr double kBoardWidth = 363;
constexpr double kFirstRowY = 130;
constexpr double kRowSpacing = 60;
constexpr double kSwipeDistance = 50;

}  // namespace

// A first level outside the table is logged and clamped, not refused. With 25 levels, a start at
// 21 gives levels 21 to 25 in group (21 + 10) / 10 = 3. An empty table gives a last level of 0,
// below the first, so a loop from first to last runs no times.
Page pageOf(int firstLevel, int levelCount) {
  if (firstLevel < 1 || (levelCount >= 1 && firstLevel > levelCount)) {
    engine::print_debug::print_d("level_selector: no level " + std::to_string(firstLevel) +
                                 " to start a page at");
    firstLevel = std::clamp(firstLevel, 1, std::max(levelCount, 1));
  }
  Page page;
  page.first = firstLevel;
  page.last = std::min(firstLevel + levels_group::kLevelsPerGroup - 1, levelCount);
  page.group = (firstLevel + levels_group::kLevelsPerGroup) / levels_group::kLevelsPerGroup;
  return page;
}

std::string_view groupName(const Page& page) {
  return levels_group::name(page.group).value_or("");
}

engine::Point buttonPosition(const Page& page, int level) {
  // A row starts at every level whose number leaves 1 when divided by five.
  int row = (level - 1) / kPerRow - (page.first - 1) / kPerRow;
  int column = (level - 1) % kPerRow + 1;
  // Level 17 on the page from 11 is in row 16 / 5 - 10 / 5 = 1 and column 2, so it stands at about
  // x = 183.7, y = 190.
  return {70 + column * (kBoardWidth / 7 + 5), kFirstRowY + row * kRowSpacing};
}

int starsEverWon(const LevelProgress& level) {
  int stars = 0;
  for (int star : {level.old_star1, level.old_star2, level.old_star3}) stars += star == 1 ? 1 : 0;
  return stars;
}

bool isUnlocked(const LevelProgress& level) {
  return level.level_unlocked == 1;
}

bool wasWon(const LevelProgress& level) {
  return level.high_score > 0;
}

int totalStars(const std::vector<LevelProgress>& levels) {
  int stars = 0;
  for (const auto& level : levels) stars += starsEverWon(level);
  return stars;
}

Swipe swipeOf(engine::Point start, engine::Point end, const Page& page, int levelCount) {
  double dx = std::abs(start.x - end.x);
  double dy = std::abs(start.y - end.y);
  // A tie counts as vertical, so an exact diagonal turns no page.
  if (dx <= dy) return Swipe::None;
  bool movedLeft = start.x > end.x;
  if (movedLeft && dx > kSwipeDistance && hasNext(page, levelCount)) return Swipe::Next;
  if (!movedLeft && dx > kSwipeDistance && hasPrevious(page)) return Swipe::Prev;
  return Swipe::None;
}

}  // namespace zumbo::level_selector_page
