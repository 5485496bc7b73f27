/*
 * Builds the plate in two passes, because the spacing depends on how wide the words turn out. The
 * first creates the stars and texts and adds up their widths; the second shares out the room left
 * and moves them into place from left to right.
 */
#include "game/goals_plate.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/text/anchored_text.h"
#include "game/game.h"
#include "game/images.h"
#include "game/star_goals.h"

namespace zumbo {

namespace {

constexpr double kWidth = kGoalsPlateWidth, kHeight = kGoalsPlateHeight, kPlateAlpha = 0.6;
constexpr double kStarWidth = 14, kStarHeight = 13, kStarGap = 4, kTextSize = 12;

}  // namespace

engine::GroupPtr newGoalsPlate(Game& game, engine::Group* parent, const LevelRecord& row,
                               double x, double y) {
  auto& display = game.engine.display();
  auto group = display.newGroup(parent);
  group->x = x;
  group->y = y;
  auto plate = display.newRect(group.get(), -kWidth / 2, -kHeight / 2, kWidth, kHeight);
  plate->fillColor = {0, 0, 0, 1};
  plate->alpha = kPlateAlpha;
  // Each goal is its star and its words; the goals share out the room left between them, so a
  // long one ("No power-up") never runs into the next one's star.
  auto goals = star_goals::goalsOf(row);
  std::vector<std::pair<engine::DisplayObjectPtr, std::shared_ptr<engine::Text>>> items;
  double used = 0;
  for (const std::string& goal : goals) {
    auto star = newImage(game, group.get(), "menu_ico_star_2-2.png", kStarWidth, kStarHeight);
    auto words = engine::newAnchoredText(display, {.text = goal,
                                                   .x = 0,
                                                   .y = 0,
                                                   .font = engine::FontLibrary::kSystemBold,
                                                   .size = kTextSize,
                                                   .align = engine::TextAlign::Left,
                                                   .parent = group.get()});
    used += kStarWidth + kStarGap + (words ? words->width() : 0);
    items.emplace_back(star, words);
  }
  // One gap more than there are goals, so both ends get one and an empty list doesn't divide by
  // zero. With three texts 60 points wide, used is 3 × (18 + 60) = 234 and gap is 96 / 4 = 24,
  // which centres the first star at -165 + 24 + 7 = -134. Goals too wide for the plate get no gap.
  double gap = std::max(0.0, (kWidth - used) / static_cast<double>(items.size() + 1));
  double left = -kWidth / 2 + gap;
  for (auto& [star, words] : items) {
    if (star) star->x = left + kStarWidth / 2, star->y = 0;
    left += kStarWidth + kStarGap;
    // Added to x, not assigned, to keep any offset the anchoring gave the text.
    if (words) words->x += left, left += words->width();
    left += gap;
  }
  return group;
}

}  // namespace zumbo
