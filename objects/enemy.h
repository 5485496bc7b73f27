#pragma once

#include "game/game.h"
#include "objects/ball_effects.h"

namespace zumbo {

// An enemy: deadly to the ball's touch (objects/deadly_body.h). The bomb kills those that can
// be killed, as it destroys destructible objects: the run's `blasted` gives 400 points for one
// on its path and 200 for one standing still.

/// The tags of enemies: those the bomb can kill and those it cannot.
inline constexpr loader::Tessaro_TAG kEnemyTags[] = {loader::CAN_KILL_ENEMY,
                                                     loader::CAN_NOT_KILL_ENEMY};
/// One of `kEnemyTags`.
bool isEnemy(int tag);
/// What the bomb destroys: enemies that can be killed and destructible objects.
bool isDestroyedByBomb(int tag);

/// The bomb hit `object`: an enemy that can be killed or a destructible object stops on its
/// path, shows its points and goes; anything else stays.
void bombEnemy(Game& game, const engine::DisplayObjectPtr& object, BallEffects& ball);

}  // namespace zumbo
