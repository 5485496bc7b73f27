#pragma once

#include "game/game.h"
#include "objects/ball_effects.h"

namespace zumbo {

// What the ball reports of the level's objects it meets; each kind's own file says what it
// does (objects/star.h, ice_block.h, crate.h, deadly_body.h, enemy.h).

/// The ball began to touch `object`: a star is taken, an ice block hit (unless the sticky ball
/// takes hold of it), the water splashes, a deadly body kills the ball.
BallTouch touchedByBall(Game& game, const engine::DisplayObjectPtr& object, BallEffects& ball);
/// The ball took hold of `object` (sticky): an ice block takes the hit.
void heldByBall(Game& game, const engine::DisplayObjectPtr& object, BallEffects& ball);
/// The thrown bomb hit `object`: an enemy or a destructible object goes.
void hitByBomb(Game& game, const engine::DisplayObjectPtr& object, BallEffects& ball);
/// The blast `blastId` reached `object`; true when the object took it (an ice block, once a
/// blast), false when the blast pushes it.
bool reachedByBlast(Game& game, const engine::DisplayObjectPtr& object, long long blastId,
                    BallEffects& ball);

}  // namespace zumbo
