#pragma once

#include "game/game.h"
#include "objects/ball_effects.h"

namespace zumbo {

// A deadly body: spikes, lava and every enemy cost the ball with an explosion; water tagged
// so takes it silently, and the water strip the level lays only splashes.

/// Bodies that cost the ball with an explosion: CANT_TOUCH and both kinds of enemy.
bool isDeadly(int tag);

/// The ball at `ball.position()` touched `object`: the splash of the water strip, the
/// explosion of a deadly body, and the loss of the ball to either of those or to water.
void touchDeadlyBody(Game& game, const engine::DisplayObjectPtr& object, BallEffects& ball,
                     BallTouch& touch);

}  // namespace zumbo
