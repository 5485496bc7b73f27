#pragma once

#include <cmath>

#include "ball/player.h"
#include "engine/physics/body.h"
#include "game/game.h"

namespace zumbo {

/// The ball can be shot now: a running level that takes input, the ball seen, resting (not
/// merely judged so while a spring throws it), neither aimed nor in flight.
inline bool ballWaitsForAShot(const Game& game) {
  constexpr double kResting = 0.2;  // metres a second
  const Player* player = game.player.get();
  if (!player || !game.levelGroup || game.game_paused || !game.run.acceptsInput) return false;
  if (player->player_is_moving || player->isAiming() || player->isInFlight()) return false;
  if (!player->ball() || !player->ball()->isVisible) return false;
  const engine::Body* body = player->body();
  if (!body) return true;
  engine::Point v = body->linearVelocity();
  return std::hypot(v.x, v.y) < kResting;
}

}  // namespace zumbo
