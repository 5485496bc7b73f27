#include "level/first_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ball/player.h"
#include "engine/physics/body.h"
#include "game/game.h"
#include "game/goals_plate.h"
#include "level/camera_rules.h"
#include "level/goals_card.h"
#include "loader/tessaro_loader.h"

namespace zumbo {

namespace {

// The ball's radius and room round it.
constexpr double kBallRadius = 16, kBallRoom = 6;

// The top of the nearest body in `group` (and the groups inside it) under a ball at (x, y),
// in the world of `world`; `nearest` holds the nearest so far. `ball` does not count.
void nearestTopUnder(const engine::Group& group, const engine::Group& world,
                     const engine::DisplayObject* ball, double x, double y, double& nearest) {
  for (const auto& child : group.children()) {
    if (child.get() == ball) continue;
    if (auto* inner = dynamic_cast<const engine::Group*>(child.get()))
      nearestTopUnder(*inner, world, ball, x, y, nearest);
    auto* body = child->attachment<engine::Body>();
    if (!body || body->isSensor()) continue;
    engine::Bounds b = child->contentBounds();
    double top = b.yMin - world.y;
    bool under =
        b.xMin - world.x < x + kBallRadius && b.xMax - world.x > x - kBallRadius && top >= y;
    if (under && top < nearest) nearest = top;
  }
}

// Where a ball at (x, y) (world points) comes down: on the nearest body under it that it would
// land on, or where it is when nothing lies below. The ball itself, when built, does not count.
double landingY(const Game& game, double x, double y) {
  const engine::DisplayObject* ball = game.player ? game.player->ball().get() : nullptr;
  double nearest = INFINITY;
  nearestTopUnder(*game.levelGroup, *game.levelGroup, ball, x, y, nearest);
  return nearest < INFINITY ? nearest - kBallRadius : y;
}

}  // namespace

std::vector<hud::ScreenRect> mustSeeAtFirstView(const Game& game, const LevelRecord& record) {
  std::vector<hud::ScreenRect> rects;
  if (!game.levelGroup) return rects;
  const engine::Group& world = *game.levelGroup;
  double startX = record.startx, startY = record.starty;
  // The view of the start, and the view once the ball has come down on its floor.
  for (double ballY : {startY, landingY(game, startX, startY)}) {
    double gx = cameraAxis(game.W / 2, startX, game.world_W, game.W);
    double gy = cameraAxis(game.H / 2, ballY, game.world_H, game.H);
    double reach = kBallRadius + kBallRoom;
    rects.push_back(
        {startX + gx - reach, ballY + gy - reach, startX + gx + reach, ballY + gy + reach});
    // The level group moves by translation alone: a piece's bounds shift with it.
    double dx = gx - world.x, dy = gy - world.y;
    auto add = [&rects, dx, dy](const engine::DisplayObject& object) {
      engine::Bounds b = object.contentBounds();
      if (!b.empty()) rects.push_back({b.xMin + dx, b.yMin + dy, b.xMax + dx, b.yMax + dy});
    };
    if (!game.ts) continue;
    for (const auto& star : game.ts->spritesWithTag(loader::STAR)) add(*star);
    if (auto exit = game.ts->spriteWithUniqueName("teleport")) add(*exit);
  }
  return rects;
}

StartCard planStartCard(const Game& game, const LevelRecord& record, bool withGoals) {
  std::string title(record.on_load_title), second(record.on_load_title_ext.value_or(""));
  const CardPlate titles[] = {
      {game.message.panelWidth(title), Message::kPanelHeight, 0},
      {game.message.panelWidth(second), Message::kPanelHeight, Message::kSecondLineBelow}};
  CardPlate goals{withGoals ? kGoalsPlateWidth : 0, kGoalsPlateHeight};
  auto console = hud::coveredRects(game.W, 0);
  double consoleBottom = std::max(console[0].bottom, console[1].bottom);
  StartCard card;
  card.layout = layOutStartCard(titles, goals, GoalsCard::kBelowTitles,
                                mustSeeAtFirstView(game, record), game.W, game.H, consoleBottom);
  card.plates = startCardRects(titles, card.layout.titles);
  const CardPlate plate[] = {goals};
  for (const auto& r : startCardRects(plate, card.layout.goals)) card.plates.push_back(r);
  return card;
}

}  // namespace zumbo
