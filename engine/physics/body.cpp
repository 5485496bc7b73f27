/*
 * Ties one Box2D body to its display object, converting the game's points and degrees to the
 * simulation's metres and radians and back. Reads fetch the body through live() and changes
 * through writable(), so a removed body, or a change while the world is locked, ends in a trace
 * and a neutral result. Placement flows both ways: followOwner() pushes a move made by the game
 * into Box2D, and leadOwner() copies the body's place onto the object. Both rely on the last
 * synced x, y and rotation, which tell a move by the game from one by the simulation.
 */
#include "engine/physics/body.h"

#include <box2d/box2d.h>

#include <cmath>
#include <string>

#include "engine/physics/physics_world.h"
#include "engine/physics/units.h"
#include "engine/system/print_debug.h"

namespace engine {

namespace {

using units::isUsable;

void trace(const std::string& message) {
  print_debug::print_d("physics: " + message);
}

b2BodyType toB2(BodyKind kind) {
  switch (kind) {
    case BodyKind::Static:
      return b2_staticBody;
    case BodyKind::Kinematic:
      return b2_kinematicBody;
    case BodyKind::Dynamic:
      return b2_dynamicBody;
  }
  // Reached only by a value outside the three enumerators, which then counts as static.
  return b2_staticBody;
}

bool isFinite(b2Vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

bool isUsableDamping(double damping) {
  if (isUsable(damping) && damping >= 0) return true;
  trace("damping must be finite, not negative and within 1e7; got " + std::to_string(damping));
  return false;
}

}  // namespace

// The owner must not be null, since its placement is read at once. With that placement recorded,
// followOwner() sees no move until the game changes it, so the Box2D body has to stand there
// already.
Body::Body(PhysicsWorld& world, b2Body& body, const DisplayObjectPtr& owner)
    : m_world(&world), m_body(&body), m_owner(owner), m_ownerObject(owner.get()) {
  rememberOwnerPlacement();
}

// A null m_world is the only mark of removal; m_body is not tested.
b2Body* Body::live(const char* action) const {
  if (m_world) return m_body;
  trace(std::string(action) + " on a removed body");
  return nullptr;
}

// live() comes first so that m_world is known to be set before isLocked() is asked, and a removed
// body gives one trace, not two.
b2Body* Body::writable(const char* action) const {
  b2Body* b = live(action);
  if (!b || !m_world->isLocked()) return b;
  trace(std::string(action) +
        " inside the step is refused; change it from a began or ended handler");
  return nullptr;
}

BodyKind Body::kind() const {
  b2Body* b = live("kind");
  if (!b || b->GetType() == b2_staticBody) return BodyKind::Static;
  return b->GetType() == b2_kinematicBody ? BodyKind::Kinematic : BodyKind::Dynamic;
}

void Body::setKind(BodyKind kind) {
  // A real change of type makes Box2D destroy the body's contacts, so touching ones are reported
  // as ended during this call; a change to static also clears the velocities.
  if (b2Body* b = writable("setKind")) b->SetType(toB2(kind));
}

Point Body::linearVelocity() const {
  b2Body* b = live("linearVelocity");
  return b ? units::toPoints(b->GetLinearVelocity()) : Point{};
}

void Body::setLinearVelocity(Point velocity) {
  b2Body* b = writable("setLinearVelocity");
  if (!b) return;
  if (!isUsable(velocity)) return trace("setLinearVelocity needs finite numbers within ±1e7");
  b->SetLinearVelocity(units::toMetres(velocity));
}

double Body::angularVelocity() const {
  b2Body* b = live("angularVelocity");
  return b ? units::toDegrees(b->GetAngularVelocity()) : 0;
}

void Body::setAngularVelocity(double degreesPerSecond) {
  b2Body* b = writable("setAngularVelocity");
  if (!b) return;
  if (!isUsable(degreesPerSecond))
    return trace("setAngularVelocity needs a finite number within ±1e7");
  b->SetAngularVelocity(units::toRadians(degreesPerSecond));
}

void Body::applyForce(Point force, Point point) {
  b2Body* b = writable("applyForce");
  if (!b) return;
  if (!isUsable(force) || !isUsable(point))
    return trace("applyForce needs finite numbers within ±1e7");
  // Only the point is converted: a force of 10 stays 10 newtons. The final true wakes a sleeping
  // body, which would otherwise ignore the force.
  b->ApplyForce({float(force.x), float(force.y)}, units::toMetres(point), true);
}

void Body::applyLinearImpulse(Point impulse, Point point) {
  b2Body* b = writable("applyLinearImpulse");
  if (!b) return;
  if (!isUsable(impulse) || !isUsable(point))
    return trace("applyLinearImpulse needs finite numbers within ±1e7");
  // Changes the velocity at once: 2 newton-seconds through the centre of a 4 kg dynamic body add
  // 0.5 m/s. Off the centre it also adds spin.
  b->ApplyLinearImpulse({float(impulse.x), float(impulse.y)}, units::toMetres(point), true);
}

// Box2D gives static and kinematic bodies no mass, so they read 0 whatever their fixtures'
// densities.
double Body::mass() const {
  b2Body* b = live("mass");
  return b ? b->GetMass() : 0;
}

int Body::fixtureCount() const {
  b2Body* b = live("fixtureCount");
  int count = 0;
  for (b2Fixture* f = b ? b->GetFixtureList() : nullptr; f; f = f->GetNext()) ++count;
  return count;
}

bool Body::isSensor() const {
  b2Body* b = live("isSensor");
  // Answers from the head of Box2D's list, the newest fixture; a body without fixtures reads
  // false.
  return b && b->GetFixtureList() && b->GetFixtureList()->IsSensor();
}

void Body::setSensor(bool sensor) {
  b2Body* b = writable("setSensor");
  for (b2Fixture* f = b ? b->GetFixtureList() : nullptr; f; f = f->GetNext()) f->SetSensor(sensor);
}

bool Body::isBullet() const {
  b2Body* b = live("isBullet");
  return b && b->IsBullet();
}

void Body::setBullet(bool bullet) {
  if (b2Body* b = writable("setBullet")) b->SetBullet(bullet);
}

bool Body::isSleepingAllowed() const {
  b2Body* b = live("isSleepingAllowed");
  return b && b->IsSleepingAllowed();
}

void Body::setSleepingAllowed(bool allowed) {
  // Forbidding sleep also wakes the body.
  if (b2Body* b = writable("setSleepingAllowed")) b->SetSleepingAllowed(allowed);
}

bool Body::isAwake() const {
  b2Body* b = live("isAwake");
  return b && b->IsAwake();
}

void Body::setAwake(bool awake) {
  // Putting a body to sleep clears its velocities and pending forces, so waking it later does not
  // resume the old motion.
  if (b2Body* b = writable("setAwake")) b->SetAwake(awake);
}

bool Body::isFixedRotation() const {
  b2Body* b = live("isFixedRotation");
  return b && b->IsFixedRotation();
}

void Body::setFixedRotation(bool fixed) {
  // A change of this flag makes Box2D zero the angular velocity and work out the mass data again.
  if (b2Body* b = writable("setFixedRotation")) b->SetFixedRotation(fixed);
}

double Body::linearDamping() const {
  b2Body* b = live("linearDamping");
  return b ? b->GetLinearDamping() : 0;
}

void Body::setLinearDamping(double damping) {
  b2Body* b = writable("setLinearDamping");
  // The body is tested first, so a refused call gives no second trace about the number.
  if (b && isUsableDamping(damping)) b->SetLinearDamping(static_cast<float>(damping));
}

double Body::angularDamping() const {
  b2Body* b = live("angularDamping");
  return b ? b->GetAngularDamping() : 0;
}

void Body::setAngularDamping(double damping) {
  b2Body* b = writable("setAngularDamping");
  if (b && isUsableDamping(damping)) b->SetAngularDamping(static_cast<float>(damping));
}

// A removed body drops its listeners, so adding one then would only keep its captures alive.
ListenerId Body::addCollisionListener(CollisionListener listener) {
  // Only removal is checked, not the world lock, because registering touches no Box2D state. The
  // id 0 means nothing was added.
  return live("addCollisionListener") ? m_collision.add(std::move(listener)) : 0;
}

void Body::removeCollisionListener(ListenerId id) {
  m_collision.remove(id);
}

ListenerId Body::addPreCollisionListener(PreCollisionListener listener) {
  return live("addPreCollisionListener") ? m_preCollision.add(std::move(listener)) : 0;
}

void Body::removePreCollisionListener(ListenerId id) {
  m_preCollision.remove(id);
}

ListenerId Body::addPostCollisionListener(PostCollisionListener listener) {
  return live("addPostCollisionListener") ? m_postCollision.add(std::move(listener)) : 0;
}

void Body::removePostCollisionListener(ListenerId id) {
  m_postCollision.remove(id);
}

void Body::ownerRemoved() {
  // A body removed earlier has no world, so the later loss of its owner does nothing.
  if (m_world) m_world->removeBody(*this);
}

// Uses m_body and m_ownerObject unchecked, so call it only for a live body whose owner exists, and
// outside the step, where Box2D accepts SetTransform. The comparison is exact on purpose: the
// synced values are copies of the object's own doubles, so any difference is a move by the game. A
// NaN never compares equal and so reaches the check below.
void Body::followOwner() {
  const DisplayObject& o = *m_ownerObject;
  if (o.x == m_syncedX && o.y == m_syncedY && o.rotation == m_syncedRotation) return;
  if (!isUsable(Point{o.x, o.y}) || !isUsable(o.rotation)) {
    trace(
        "an object with a body was placed at a number that is not finite or beyond ±1e7; it goes "
        "back");
    return leadOwner();
  }
  m_body->SetTransform(units::toMetres(Point{o.x, o.y}), units::toRadians(o.rotation));
  // A crate the game lifts into the air should fall, not hang asleep where it was put.
  if (m_body->GetType() != b2_staticBody) m_body->SetAwake(true);
  // With x synced at 100 and set to 120, the body moves once and 120 is remembered; otherwise each
  // later call would repeat the move and wake the body again.
  rememberOwnerPlacement();
}

void Body::leadOwner() {
  // Tested before anything is written, so the object and the synced values still hold the last
  // finite place to return to.
  if (!isFinite(m_body->GetPosition()) || !std::isfinite(m_body->GetAngle()))
    return stopWhereItWas();
  DisplayObject& o = *m_ownerObject;
  Point p = units::toPoints(m_body->GetPosition());
  o.x = p.x;
  o.y = p.y;
  o.rotation = units::toDegrees(m_body->GetAngle());
  rememberOwnerPlacement();
}

// Box2D's solver can still blow up (a joint between bodies of wildly different masses, say);
// the object must never get a NaN, so body and object go back to their last sound place, at
// rest. The places remembered are always finite.
void Body::stopWhereItWas() {
  trace("a body's motion broke down to NaN; it stops at its last place");
  m_body->SetTransform(units::toMetres(Point{m_syncedX, m_syncedY}),
                       units::toRadians(m_syncedRotation));
  // A NaN left in either velocity would spoil the restored place on the next step.
  m_body->SetLinearVelocity({0, 0});
  m_body->SetAngularVelocity(0);
  // The synced values go back unchanged, so there is nothing new to remember.
  m_ownerObject->x = m_syncedX;
  m_ownerObject->y = m_syncedY;
  m_ownerObject->rotation = m_syncedRotation;
}

// Copies the object's doubles, not the body's floats, whose rounding would look like a move to
// followOwner().
void Body::rememberOwnerPlacement() {
  m_syncedX = m_ownerObject->x;
  m_syncedY = m_ownerObject->y;
  m_syncedRotation = m_ownerObject->rotation;
}

}  // namespace engine
