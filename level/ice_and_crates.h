#pragma once

#include "game/game.h"
#include "engine/physics/collision_events.h"

namespace zumbo {

/// The `on_ice_collision` listener an ice block carries while its level runs.
struct IceState {
  engine::ListenerId listener = 0;
};
/// The `on_crate_collision` listener a crate carries while its level runs.
struct CrateState {
  engine::ListenerId listener = 0;
};

/// Attaches `on_ice_collision` to an ice block's body; detaching takes it off again.
void attachIceHandler(Game& game, const engine::DisplayObjectPtr& ice);
void detachIceHandler(const engine::DisplayObjectPtr& ice);
/// Attaches `on_crate_collision` to a crate's body; detaching takes it off again.
void attachCrateHandler(Game& game, const engine::DisplayObjectPtr& crate);
void detachCrateHandler(const engine::DisplayObjectPtr& crate);

/// A moving ice block hit something other than the ball: `ice_other_collison`.
void on_ice_collision(Game& game, const engine::CollisionEvent& event);
/// A moving crate hit something other than the ball: `crate_other_collision`.
void on_crate_collision(Game& game, const engine::CollisionEvent& event);

/// Faster than 30 points per second along either axis, strictly: a block that sounds.
bool isMovingAudibly(engine::Point velocity);

}  // namespace zumbo
