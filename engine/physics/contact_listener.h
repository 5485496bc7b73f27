#pragma once

#include <box2d/b2_world_callbacks.h>

#include <memory>
#include <vector>

#include "engine/physics/collision_events.h"

namespace engine {

class Body;

/// Gathers began and ended contacts during the step, for dispatch after it; runs pre- and
/// post-collision listeners inside it. Per-body listeners run first (first body, then second),
/// global ones last; once either body is removed, the contact reaches no one else.
class ContactListener final : public b2ContactListener {
 public:
  /// The global listeners.
  ListenerList<CollisionEvent> collision;
  ListenerList<PreCollisionEvent> preCollision;
  ListenerList<PostCollisionEvent> postCollision;

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
  void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

  /// Dispatches what was gathered, in the order it arose; what arises meanwhile (a body
  /// turned kinematic ends its contacts) waits for the next call.
  void dispatch();
  /// Forgets what was gathered.
  void clear() { m_pending.clear(); }

 private:
  struct Pending {
    CollisionPhase phase;
    std::shared_ptr<Body> a;
    std::shared_ptr<Body> b;
    int elementA;
    int elementB;
  };

  void record(CollisionPhase phase, b2Contact* contact);
  template <class Event>
  void inStep(b2Contact* contact, Event event, ListenerList<Event> Body::*own,
              const ListenerList<Event>& global);
  template <class Event>
  static void sendToAll(Event event, Body& a, Body& b, int elementA, int elementB,
                        ListenerList<Event> Body::*own, const ListenerList<Event>& global);

  std::vector<Pending> m_pending;
};

}  // namespace engine
