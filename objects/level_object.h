#pragma once

#include <string_view>
#include <vector>

#include "engine/physics/body.h"
#include "game/game.h"

namespace zumbo {

// What every kind of level object shares: finding its sprites, its frame, its collision
// handler and the sound of a block that moves.

/// The running level's sprites with `tag`; none outside a level.
std::vector<engine::DisplayObjectPtr> taggedSprites(Game& game, int tag);
/// Shows `frame` on a sprite the loader built; nothing for other objects.
void setFrame(const engine::DisplayObjectPtr& object, int frame);
/// Takes a sprite out of the level, through the loader that holds it.
void removeFromLevel(Game& game, const engine::DisplayObjectPtr& sprite);

/// Faster than 30 points per second along either axis, strictly: a block that sounds.
bool isMovingAudibly(engine::Point velocity);
/// A block hit something other than the ball while moving audibly: `sound`. The ball plays its
/// own sounds on blocks; only the block's own speed counts here.
void soundIfMoving(Game& game, const engine::CollisionEvent& event, std::string_view sound);

/// The kind of collision handler the level attaches to tagged sprites.
using LevelCollisionHandler = void (*)(Game&, const engine::CollisionEvent&);

/// Attaches `handler` to the body of `object` and keeps its listener in the object's `State`
/// (a struct with a `listener` member); false when the object has no body to attach to.
template <class State>
bool attachHandler(Game& game, const engine::DisplayObjectPtr& object,
                   LevelCollisionHandler handler) {
  auto* body = object ? object->attachment<engine::Body>() : nullptr;
  if (!body) return false;
  object->data<State>().listener = body->addCollisionListener(
      [&game, handler](const engine::CollisionEvent& event) { handler(game, event); });
  return true;
}

/// Takes the handler kept in the object's `State` off its body again.
template <class State>
void detachHandler(const engine::DisplayObjectPtr& object) {
  auto* state = object ? object->findData<State>() : nullptr;
  if (!state || state->listener == 0) return;
  if (auto* body = object->attachment<engine::Body>())
    body->removeCollisionListener(state->listener);
  state->listener = 0;
}

}  // namespace zumbo
