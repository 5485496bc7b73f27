#pragma once

#include "game/game.h"
#include "engine/physics/body.h"

namespace zumbo {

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
