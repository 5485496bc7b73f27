#pragma once

#include <memory>
#include <optional>

#include "engine/physics/collision_events.h"
#include "game/game.h"
#include "objects/ball_effects.h"

namespace loader {
class TSSprite;
}

namespace zumbo {

// An ice block: it shows frame 1, 3 or 5 by its tag. A hit by the ball, its hold or a blast
// advances the frame (the run's `iceHit` gives the points) and breaks the block at 5; it sounds
// its own hits, and its landings while it moves.

/// What an ice block carries while its level runs.
struct IceBlockState {
  /// Its `on_ice_collision` listener; 0 when it has none.
  engine::ListenerId listener = 0;
  /// The sprite whose frame is read and advanced.
  std::weak_ptr<loader::TSSprite> animation;
  /// The points for breaking the block have been given.
  bool breakScored = false;
  /// The id of the last blast that hit the block.
  std::optional<long long> lastBlast;
};

/// The tags of ice blocks: BREAKER1, BREAKER3 and BREAKER5.
bool isIceBlock(int tag);

/// Every ice block of the level shows frame 1, 3 or 5 by its tag and gets `on_ice_collision`.
void prepareIceBlocks(Game& game);
/// Takes `on_ice_collision` off every ice block again.
void detachIceBlocks(Game& game);

/// A moving ice block hit something other than the ball: `ice_other_collison`.
void on_ice_collision(Game& game, const engine::CollisionEvent& event);

/// One hit on an ice block, by the ball, its hold or a blast: the points on show, an `ice`
/// event, the next frame (a block shown between two states completes its step 200 ms later)
/// and its sound; a hit on frame 5 breaks it in the next tick.
void hitIceBlock(Game& game, const engine::DisplayObjectPtr& ice, BallEffects& ball);
/// The blast `blastId` reached an ice block: a hit, once a blast; false when this blast hit it
/// already (then it only pushes the block).
bool blastIceBlock(Game& game, const engine::DisplayObjectPtr& ice, long long blastId,
                   BallEffects& ball);

}  // namespace zumbo
