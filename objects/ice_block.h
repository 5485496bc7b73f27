#pragma once

#include "engine/physics/collision_events.h"
#include "game/game.h"

namespace zumbo {

// An ice block: it shows frame 1, 3 or 5 by its tag, and sounds when it lands on something
// while moving.

/// What an ice block carries while its level runs.
struct IceBlockState {
  /// Its `on_ice_collision` listener; 0 when it has none.
  engine::ListenerId listener = 0;
};

/// Every ice block of the level shows frame 1, 3 or 5 by its tag and gets `on_ice_collision`.
void prepareIceBlocks(Game& game);
/// Takes `on_ice_collision` off every ice block again.
void detachIceBlocks(Game& game);

/// A moving ice block hit something other than the ball: `ice_other_collison`.
void on_ice_collision(Game& game, const engine::CollisionEvent& event);

}  // namespace zumbo
