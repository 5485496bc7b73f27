#pragma once

#include "engine/physics/collision_events.h"
#include "game/game.h"

namespace zumbo {

// A crate: a loose box that sounds when it lands on something while moving, and whose knock
// by the ball has a sound of its own.

/// The ball's knock on a crate, played at the knock's speed.
inline constexpr const char* kBallOnCrateSound = "player_crate_collision";

/// The `on_crate_collision` listener a crate carries while its level runs.
struct CrateState {
  engine::ListenerId listener = 0;
};

/// Every crate of the level gets `on_crate_collision`.
void prepareCrates(Game& game);
/// Takes `on_crate_collision` off every crate again.
void detachCrates(Game& game);

/// A moving crate hit something other than the ball: `crate_other_collision`.
void on_crate_collision(Game& game, const engine::CollisionEvent& event);

}  // namespace zumbo
