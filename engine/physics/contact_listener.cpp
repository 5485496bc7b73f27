/*
 * Turns Box2D's contact callbacks into events for the listeners of both bodies and the global
 * ones. Began and ended contacts are queued during the step and sent by dispatch() after it, while
 * pre- and post-solve events go out at once, inside the step. Both routes end in sendToAll(),
 * which shows the event to each audience from its own side. The bodies and element indexes come
 * from Box2D user data, so that must be set before contacts arise.
 */
#include "engine/physics/contact_listener.h"

#include <box2d/box2d.h>

#include "engine/physics/body.h"

namespace engine {

namespace {

// User data of zero gives null, which isLive() rejects.
Body* bodyOf(b2Fixture* fixture) {
  return reinterpret_cast<Body*>(fixture->GetBody()->GetUserData().pointer);
}

int elementOf(b2Fixture* fixture) {
  return static_cast<int>(fixture->GetUserData().pointer);
}

bool isLive(const Body* body) {
  return body && !body->isRemoved();
}

// Fills in whose view the event is seen from; false once the contact must reach no one else.
template <class Event>
bool aim(Event& event, const Body& self, const Body& other, const DisplayObjectPtr& selfObject,
         const DisplayObjectPtr& otherObject, int selfElement, int otherElement) {
  // Asked again before each audience, because the listener that just ran may have removed either
  // body.
  if (self.isRemoved() || other.isRemoved() || !selfObject || !otherObject) return false;
  event.target = selfObject;
  event.other = otherObject;
  event.targetElement = selfElement;
  event.otherElement = otherElement;
  return true;
}

}  // namespace

void PreCollisionEvent::setEnabled(bool enabled) const {
  // Box2D enables the contact again at its next update, so a false lasts for this step only.
  if (m_contact) m_contact->SetEnabled(enabled);
}

bool PreCollisionEvent::isEnabled() const {
  return m_contact && m_contact->IsEnabled();
}

void ContactListener::BeginContact(b2Contact* contact) {
  record(CollisionPhase::Began, contact);
}

void ContactListener::EndContact(b2Contact* contact) {
  record(CollisionPhase::Ended, contact);
}

void ContactListener::PreSolve(b2Contact* contact, const b2Manifold*) {
  PreCollisionEvent event;
  event.m_contact = contact;
  inStep(contact, std::move(event), &Body::m_preCollision, preCollision);
}

void ContactListener::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
  PostCollisionEvent event;
  // Tangent impulses are signed and can cancel: 0.4 and -0.4 sum to 0.
  for (int32 i = 0; i < impulse->count; ++i) {
    event.normalImpulse += impulse->normalImpulses[i];
    event.tangentImpulse += impulse->tangentImpulses[i];
  }
  inStep(contact, std::move(event), &Body::m_postCollision, postCollision);
}

void ContactListener::dispatch() {
  std::vector<Pending> pending;
  // Handlers may cause new contacts to be recorded, which would grow m_pending under the loop;
  // after the swap they collect there for the next call.
  pending.swap(m_pending);
  for (const Pending& p : pending) {
    CollisionEvent event;
    event.phase = p.phase;
    sendToAll(std::move(event), *p.a, *p.b, p.elementA, p.elementB, &Body::m_collision, collision);
  }
}

// A body being destroyed has no user data any more, so the ended contacts that Box2D reports
// for it are not gathered: events of a removed body are dropped.
void ContactListener::record(CollisionPhase phase, b2Contact* contact) {
  Body* a = bodyOf(contact->GetFixtureA());
  Body* b = bodyOf(contact->GetFixtureB());
  if (!isLive(a) || !isLive(b)) return;
  // The shared pointers keep both Body objects alive until dispatch, even if they are removed
  // meanwhile; aim() then drops the event.
  m_pending.push_back({phase, a->shared_from_this(), b->shared_from_this(),
                       elementOf(contact->GetFixtureA()), elementOf(contact->GetFixtureB())});
}

template <class Event>
void ContactListener::inStep(b2Contact* contact, Event event, ListenerList<Event> Body::*own,
                             const ListenerList<Event>& global) {
  Body* a = bodyOf(contact->GetFixtureA());
  Body* b = bodyOf(contact->GetFixtureB());
  if (!isLive(a) || !isLive(b)) return;
  // Runs for every touching contact on every step: cheap when nobody listens.
  if ((a->*own).empty() && (b->*own).empty() && global.empty()) return;
  sendToAll(std::move(event), *a, *b, elementOf(contact->GetFixtureA()),
            elementOf(contact->GetFixtureB()), own, global);
}

template <class Event>
void ContactListener::sendToAll(Event event, Body& a, Body& b, int elementA, int elementB,
                                ListenerList<Event> Body::*own, const ListenerList<Event>& global) {
  // Holding both objects here keeps them alive through all three sends, even if a listener removes
  // one.
  DisplayObjectPtr objectA = a.owner(), objectB = b.owner();
  if (!aim(event, a, b, objectA, objectB, elementA, elementB)) return;
  (a.*own).dispatch(event);
  // The sides swap: if element 1 of a met element 2 of b, b's listeners see targetElement 2 and
  // otherElement 1.
  if (!aim(event, b, a, objectB, objectA, elementB, elementA)) return;
  (b.*own).dispatch(event);
  // Turns the event back to the first body's view, which global listeners receive.
  if (!aim(event, a, b, objectA, objectB, elementA, elementB)) return;
  global.dispatch(event);
}

}  // namespace engine
