#include "game/goals_plate.h"

#include "engine/text/anchored_text.h"
#include "game/game.h"
#include "game/images.h"
#include "game/star_goals.h"

namespace zumbo {

namespace {

constexpr double kWidth = kGoalsPlateWidth, kHeight = kGoalsPlateHeight, kPlateAlpha = 0.6;
constexpr double kStarWidth = 14, kStarHeight = 13, kTextSize = 12;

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
  auto goals = star_goals::goalsOf(row);
  double column = kWidth / 3;
  for (std::size_t i = 0; i < goals.size(); ++i) {
    double left = -kWidth / 2 + column * static_cast<double>(i) + 8;
    auto star = newImage(game, group.get(), "menu_ico_star_2-2.png", kStarWidth, kStarHeight);
    if (star) star->x = left + kStarWidth / 2, star->y = 0;
    engine::newAnchoredText(display, {.text = goals[i],
                                      .x = left + kStarWidth + 4,
                                      .y = 0,
                                      .font = engine::FontLibrary::kSystemBold,
                                      .size = kTextSize,
                                      .align = engine::TextAlign::Left,
                                      .parent = group.get()});
  }
  return group;
}

}  // namespace zumbo
