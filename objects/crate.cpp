/*
 * Gives each tagged crate a collision listener and takes it off again; attaching and detaching
 * must name the same state type, CrateState.
 */
#include "objects/crate.h"

#include "objects/level_object.h"

namespace zumbo {

void prepareCrates(Game& game) {
  for (const auto& crate : taggedSprites(game, loader::CRATE))
    attachHandler<CrateState>(game, crate, on_crate_collision);
}

void detachCrates(Game& game) {
  for (const auto& crate : taggedSprites(game, loader::CRATE)) detachHandler<CrateState>(crate);
}

void on_crate_collision(Game& game, const engine::CollisionEvent& event) {
  soundIfMoving(game, event, "crate_other_collision");
}

}  // namespace zumbo
