#include "level/first_view.h"

#include <cmath>

#include "ball/player.h"
#include "ball/teleport.h"
#include "engine/physics/body.h"
#include "game/game.h"
#include "level/camera_rules.h"
#include "loader/tessaro_loader.h"

namespace zumbo {

namespace {

// The ball's radius and room round it. (Its group's bounds hold its glow and aim too.)
constexpr double kBallRadius = 16, kBallRoom = 6;

// The top of the nearest body in `group` (and the groups inside it) under a ball at (x, y),
// in the world of `world`; `nearest` holds the nearest so far. `ball` does not count.
void nearestTopUnder(const engine::Group& group, const engine::Group& world,
                     const engine::DisplayObject& ball, double x, double y, double& nearest) {
  for (const auto& child : group.children()) {
    if (child.get() == &ball) continue;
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
// land on, or where it is when nothing lies below.
double landingY(const engine::Group& world, const engine::DisplayObject& ball, double x, double y) {
  double nearest = INFINITY;
  nearestTopUnder(world, world, ball, x, y, nearest);
  return nearest < INFINITY ? nearest - kBallRadius : y;
}

}  // namespace

std::vector<hud::ScreenRect> mustSeeAtFirstView(const Game& game) {
  std::vector<hud::ScreenRect> rects;
  if (!game.levelGroup || !game.player || !game.player->ball()) return rects;
  const engine::Group& world = *game.levelGroup;
  const engine::Group& ball = *game.player->ball();
  engine::Point start = ball.localToContent({0, 0});
  start = {start.x - world.x, start.y - world.y};
  // The view of the start, and the view once the ball has come down on its floor.
  for (double ballY : {start.y, landingY(world, ball, start.x, start.y)}) {
    double gx = cameraAxis(game.W / 2, start.x, game.world_W, game.W);
    double gy = cameraAxis(game.H / 2, ballY, game.world_H, game.H);
    double reach = kBallRadius + kBallRoom;
    rects.push_back(
        {start.x + gx - reach, ballY + gy - reach, start.x + gx + reach, ballY + gy + reach});
    // The level group moves by translation alone: a piece's bounds shift with it.
    double dx = gx - world.x, dy = gy - world.y;
    auto add = [&rects, dx, dy](const engine::DisplayObject& object) {
      engine::Bounds b = object.contentBounds();
      if (!b.empty()) rects.push_back({b.xMin + dx, b.yMin + dy, b.xMax + dx, b.yMax + dy});
    };
    if (game.ts)
      for (const auto& star : game.ts->spritesWithTag(loader::STAR)) add(*star);
    if (game.teleport)
      if (auto exit = game.teleport->sprite()) add(*exit);
  }
  return rects;
}

}  // namespace zumbo
