/*
 * Works out what touching water or a deadly body does: effects start at once, while the loss is
 * only noted in touch for the ball to finish.
 */
#include "objects/deadly_body.h"

#include "objects/enemy.h"
#include "objects/explosions.h"
#include "objects/tags.h"

namespace zumbo {

namespace {

constexpr double kWaterSplashAbove = 20;

}  // namespace

bool isDeadly(int tag) {
  return tag == loader::CANT_TOUCH || isEnemy(tag);
}

void touchDeadlyBody(Game& game, const engine::DisplayObjectPtr& object, BallEffects& ball,
                     BallTouch& touch) {
  int tag = tags::tagOf(object);
  engine::Point at = ball.position();
  // The splash goes by name and the loss by tag, so a "water" object without a deadly or WATER tag
  // splashes and costs nothing.
  if (object->name == "water") {
    touch.sounded = true;
    ball.explode("player_water_emitter", explosions::kWater, at.x, object->y - kWaterSplashAbove);
    game.sounds.play("player_water_collision");
  }
  if (isDeadly(tag)) {
    touch.sounded = true;
    ball.explode("player_emitter", explosions::kPlayer, at.x, at.y);
    game.sounds.play("player_killed");
  }
  if (isDeadly(tag) || tag == loader::WATER)
    touch.lostTo = tag == loader::WATER ? "water" : "deadly";
}

}  // namespace zumbo
