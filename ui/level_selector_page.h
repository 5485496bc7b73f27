#pragma once

#include <string_view>
#include <vector>

#include "engine/display/geometry.h"
#include "persistence/level_progress.h"

namespace zumbo::level_selector_page {

/// One page of the level selector: levels `first` to `last` under group `group`.
struct Page {
  int first = 1;
  int last = 1;
  int group = 1;
};

/// The page that starts at `firstLevel` (1 when below 1) in a table of `levelCount` levels: at
/// most ten levels, titled by group (firstLevel + 10) / 10.
Page pageOf(int firstLevel, int levelCount);

/// The page has a page before it.
inline bool hasPrevious(const Page& page) {
  return page.first > 1;
}
/// The page has a page after it.
inline bool hasNext(const Page& page, int levelCount) {
  return page.last < levelCount;
}

/// The name of the page's group, the selector's title; empty for a group beyond the table.
std::string_view groupName(const Page& page);

/// Where a level's button stands: two rows of five, 60 points apart from y = 130.
engine::Point buttonPosition(const Page& page, int level);

/// Stars ever won (the best stars, `old_star1` to 3): 0 to 3.
int starsEverWon(const zumbo::LevelProgress& level);
/// The level is open.
bool isUnlocked(const zumbo::LevelProgress& level);
/// The level was won at least once: a win always scores (each ball left is worth points), so
/// its high score is above 0.
bool wasWon(const zumbo::LevelProgress& level);
/// The stars ever won over `levels`.
int totalStars(const std::vector<zumbo::LevelProgress>& levels);

enum class Swipe { None, Next, Prev };

/// What a swipe from `start` to `end` asks for: only a horizontal one of more than 50 points,
/// and only towards a page that exists.
Swipe swipeOf(engine::Point start, engine::Point end, const Page& page, int levelCount);

}  // namespace zumbo::level_selector_page
