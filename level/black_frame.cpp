/*
 * Surrounds the world with four black rectangles in the level group, which hide whatever lies up
 * to 200 points outside its edges.
 */
#include "level/black_frame.h"

#include "level/drawing_order.h"

namespace zumbo {

namespace {

constexpr double kBand = 200;

void addBand(Game& game, double left, double top, double right, double bottom) {
  auto band =
      game.engine.display().newRect(game.levelGroup.get(), left, top, right - left, bottom - top);
  band->fillColor = {0, 0, 0, 1};
  game.levelGroup->insert(drawing_order::kBlackFrame, band);
}

}  // namespace

void addBlackFrame(Game& game) {
  if (!game.levelGroup) return;
  const double w = game.world_W, h = game.world_H;
  // Starts at 0 because the left band, which begins at -kBand in both directions, covers the top
  // left corner.
  addBand(game, 0, -kBand, w + kBand, 0);          // top
  addBand(game, -kBand, h, w + kBand, h + kBand);  // bottom
  addBand(game, w, -kBand, w + kBand, h);          // right
  addBand(game, -kBand, -kBand, 0, h);             // left
}

}  // namespace zumbo
