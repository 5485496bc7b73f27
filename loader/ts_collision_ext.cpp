/*
 * Connects a physics world's collision events to handlers registered by tag pair. The loader holds
 * one subscription for each of three event kinds, and each kind forwards to its own
 * TSCollisionMap, which picks the handler from the tags of the two objects. Registration touches
 * only the maps, so it works before, during or after a subscription.
 */
#include "engine/physics/physics_world.h"
#include "loader/tessaro_loader.h"

namespace loader {

void TessaroLoader::useTessaroCollisionHandling(engine::PhysicsWorld& physics) {
  // Dropping the old subscription first keeps a second call from delivering every event twice, and
  // uses the old ids on the world that issued them.
  stopCollisionHandling();
  m_collisionWorld = &physics;
  // The world outlives no loader's subscription: teardown unsubscribes, and the handlers hold
  // the loader weakly.
  std::weak_ptr<TessaroLoader> weak = weak_from_this();
  // The slot order, begin or end, pre, post, must match the removals in stopCollisionHandling. If
  // no shared_ptr owns the loader, the weak pointer is empty and the handlers do nothing.
  m_collisionIds[0] = physics.addCollisionListener([weak](const engine::CollisionEvent& e) {
    if (auto self = weak.lock()) self->collision(e);
  });
  m_collisionIds[1] = physics.addPreCollisionListener([weak](const engine::PreCollisionEvent& e) {
    if (auto self = weak.lock()) self->preCollision(e);
  });
  m_collisionIds[2] = physics.addPostCollisionListener([weak](const engine::PostCollisionEvent& e) {
    if (auto self = weak.lock()) self->postCollision(e);
  });
}

// The world pointer doubles as the "subscribed" flag, so repeated calls are harmless. Registered
// handlers stay in the maps and work again after the next subscription.
void TessaroLoader::stopCollisionHandling() {
  if (!m_collisionWorld) return;
  m_collisionWorld->removeCollisionListener(m_collisionIds[0]);
  m_collisionWorld->removePreCollisionListener(m_collisionIds[1]);
  m_collisionWorld->removePostCollisionListener(m_collisionIds[2]);
  m_collisionWorld = nullptr;
}

void TessaroLoader::collision(const engine::CollisionEvent& event) {
  m_beginOrEndCollisionMap.dispatch(event, event.target, event.other);
}

void TessaroLoader::preCollision(const engine::PreCollisionEvent& event) {
  m_preCollisionMap.dispatch(event, event.target, event.other);
}

void TessaroLoader::postCollision(const engine::PostCollisionEvent& event) {
  m_postCollisionMap.dispatch(event, event.target, event.other);
}

// A handler for (1, 2) also runs when the event's target has tag 2, with the objects swapped so
// that spriteA still has tag 1. A handler registered for (2, 1) as well would take that event
// instead.
void TessaroLoader::registerBeginOrEndCollisionCallbackBetweenTags(
    int a, int b, TSCollisionMap<engine::CollisionEvent>::Handler handler) {
  m_beginOrEndCollisionMap.registerHandler(a, b, std::move(handler));
}

// Cancels only this order of the tags; a handler stored under (b, a) stays.
void TessaroLoader::cancelBeginOrEndCollisionCallbackBetweenTags(int a, int b) {
  m_beginOrEndCollisionMap.cancel(a, b);
}

void TessaroLoader::registerPreColisionCallbackBetweenTags(
    int a, int b, TSCollisionMap<engine::PreCollisionEvent>::Handler handler) {
  m_preCollisionMap.registerHandler(a, b, std::move(handler));
}

void TessaroLoader::cancelPreCollisionCallbackBetweenTags(int a, int b) {
  m_preCollisionMap.cancel(a, b);
}

void TessaroLoader::registerPostColisionCallbackBetweenTags(
    int a, int b, TSCollisionMap<engine::PostCollisionEvent>::Handler handler) {
  m_postCollisionMap.registerHandler(a, b, std::move(handler));
}

void TessaroLoader::cancelPostCollisionCallbackBetweenTags(int a, int b) {
  m_postCollisionMap.cancel(a, b);
}

}  // namespace loader
