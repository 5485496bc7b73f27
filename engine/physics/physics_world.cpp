/*
 * Runs the rigid-body world and shares ownership of the wrappers through which the game holds
 * bodies and joints. Box2D's user data leads back from a body or joint to its wrapper, and the
 * wrapper's m_world tells whether it still counts. Removal clears m_world and takes the wrapper
 * off its list at once; the Box2D object is destroyed right then or, inside the step, by
 * flushRemovals afterwards. New joints pass canJoin before adopt creates them. Destroying a body
 * takes its joints along, which JointGoodbye reports to forgetJoint.
 */
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/physics/contact_listener.h"
#include "engine/physics/units.h"
#include "engine/system/print_debug.h"

namespace engine {

namespace {

void trace(const std::string& message) {
  print_debug::print_d("physics: " + message);
}

// Fills the gap with the last element instead of shifting the rest, so order is lost: taking A
// from [A, B, C] leaves [C, B]. Callers must therefore not be looping over the same list. The
// returned pointer keeps the item alive until the caller is done; null means it was not listed.
template <class T>
std::shared_ptr<T> takeFrom(std::vector<std::shared_ptr<T>>& list, const T& item) {
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &item; });
  if (it == list.end()) return nullptr;
  std::shared_ptr<T> taken = std::move(*it);
  *it = std::move(list.back());
  list.pop_back();
  return taken;
}

bool isUsableAxis(Point axis) {
  if (units::isUsable(axis) && (axis.x != 0 || axis.y != 0)) return true;
  trace("a joint axis needs a direction of finite numbers within ±1e7, not (0, 0)");
  return false;
}

}  // namespace

// Box2D destroys the joints of a body it destroys; their wrappers must learn of it.
class PhysicsWorld::JointGoodbye final : public b2DestructionListener {
 public:
  // Box2D calls this from DestroyBody, before it frees each attached joint, and not from
  // DestroyJoint; that is why destroyJoint clears its wrapper itself.
  explicit JointGoodbye(PhysicsWorld& world) : m_world(world) {}
  void SayGoodbye(b2Joint* joint) override { m_world.forgetJoint(*joint); }
  // The base class declares this pure virtual, so it must exist even though nothing is done for
  // fixtures.
  void SayGoodbye(b2Fixture*) override {}

 private:
  PhysicsWorld& m_world;
};

PhysicsWorld::PhysicsWorld()
    : m_world(std::make_unique<b2World>(b2Vec2(0, 9.8f))),
      m_contacts(std::make_unique<ContactListener>()),
      m_goodbye(std::make_unique<JointGoodbye>(*this)) {
  // Box2D keeps only raw pointers to both listeners, so they have to live as long as it may call
  // them.
  m_world->SetContactListener(m_contacts.get());
  m_world->SetDestructionListener(m_goodbye.get());
}

// Whoever still holds a body or joint holds an inert one.
PhysicsWorld::~PhysicsWorld() {
  for (auto& body : m_bodies) {
    body->m_world = nullptr;
    body->m_body = nullptr;
  }
  for (auto& joint : m_joints) {
    joint->m_world = nullptr;
    joint->m_joint = nullptr;
  }
  // Declared before the listeners, m_world would otherwise be destroyed after them; resetting it
  // here frees Box2D's world while they still exist.
  m_world.reset();
}

void PhysicsWorld::start() {
  m_running = true;
}

void PhysicsWorld::pause() {
  m_running = false;
}

void PhysicsWorld::stop() {
  if (isLocked()) return trace("stop inside the step is refused");
  m_running = false;
  // Works on a copy because removeBody reorders m_bodies. Joints need no loop of their own: each
  // hangs on two bodies and goes with the first one destroyed.
  auto bodies = m_bodies;
  for (auto& body : bodies) removeBody(*body);
  m_contacts->clear();
}

void PhysicsWorld::setGravity(Point metresPerSecondSquared) {
  if (!units::isUsable(metresPerSecondSquared))
    return trace("gravity needs finite numbers within ±1e7");
  // Gravity is already in metres, so unlike positions it is not divided by 30.
  m_world->SetGravity({float(metresPerSecondSquared.x), float(metresPerSecondSquared.y)});
}

Point PhysicsWorld::gravity() const {
  b2Vec2 g = m_world->GetGravity();
  return {g.x, g.y};
}

bool PhysicsWorld::isLocked() const {
  return m_world->IsLocked();
}

std::shared_ptr<Body> PhysicsWorld::addBody(const DisplayObjectPtr& object, BodyKind kind,
                                            const std::vector<FixtureDef>& fixtures) {
  // The comma expression traces first and then yields the null that is returned. All refusals come
  // before CreateBody, so a refused call leaves nothing half made.
  if (!object || object->isRemoved()) return trace("addBody on a removed object"), nullptr;
  if (isLocked()) return trace("addBody inside the step is refused"), nullptr;
  if (!units::isUsable(Point{object->x, object->y}) || !units::isUsable(object->rotation))
    return trace("addBody on an object placed at a number that is not finite or beyond ±1e7"),
           nullptr;
  // A removed body can still be attached to its object; it is detached to make room, while a live
  // one blocks the call.
  if (Body* old = object->attachment<Body>()) {
    if (!old->isRemoved()) return trace("addBody on an object that has a body"), nullptr;
    object->detach(old);
  }
  b2BodyDef def;
  // An object at (60, 90) puts its body at (2, 3) metres.
  def.position = units::toMetres(Point{object->x, object->y});
  def.angle = units::toRadians(object->rotation);
  b2Body* b = m_world->CreateBody(&def);
  auto body = std::make_shared<Body>(*this, *b, object);
  // forgetJoint does the same for joints: from a Box2D object alone, this pointer is the way back
  // to the wrapper. destroyBody clears it again.
  b->GetUserData().pointer = reinterpret_cast<uintptr_t>(body.get());
  int element = 0;
  // Fixtures are numbered from 1, as the counter goes up before each call.
  for (const FixtureDef& fixture : fixtures) buildFixture(*b, fixture, ++element);
  // b2BodyDef makes a body static by default, so it is static while its fixtures are built and
  // gets its kind here.
  body->setKind(kind);
  m_bodies.push_back(body);
  object->attach(body);
  return body;
}

void PhysicsWorld::step(double seconds) {
  // Written as a negation so that NaN is turned away along with zero and negative times.
  if (!m_running || !(seconds > 0)) return;
  followObjects();
  m_world->Step(float(seconds), kVelocityIterations, kPositionIterations);
  // Must follow Step, since Box2D refuses to destroy anything while locked. Dispatch comes last,
  // when the world is unlocked and the objects are in their new places, so collision listeners may
  // add and remove bodies.
  flushRemovals();
  leadObjects();
  m_contacts->dispatch();
}

ListenerId PhysicsWorld::addCollisionListener(CollisionListener listener) {
  return m_contacts->collision.add(std::move(listener));
}

void PhysicsWorld::removeCollisionListener(ListenerId id) {
  m_contacts->collision.remove(id);
}

ListenerId PhysicsWorld::addPreCollisionListener(PreCollisionListener listener) {
  return m_contacts->preCollision.add(std::move(listener));
}

void PhysicsWorld::removePreCollisionListener(ListenerId id) {
  m_contacts->preCollision.remove(id);
}

ListenerId PhysicsWorld::addPostCollisionListener(PostCollisionListener listener) {
  return m_contacts->postCollision.add(std::move(listener));
}

void PhysicsWorld::removePostCollisionListener(ListenerId id) {
  m_contacts->postCollision.remove(id);
}

void PhysicsWorld::removeBody(Body& body) {
  if (!body.m_world) return;
  // Cleared before anything else, so a repeated or nested call for this body returns at once.
  body.m_world = nullptr;
  // Listeners hold the game's captures; a removed body lets them go.
  body.m_collision.clear();
  body.m_preCollision.clear();
  body.m_postCollision.clear();
  // The list may have held the last reference; without this pointer, body could be freed before
  // destroyBody uses it. Inside the step the doomed list takes it over, and m_body stays set until
  // flushRemovals.
  std::shared_ptr<Body> kept = takeFrom(m_bodies, body);
  if (isLocked()) return m_doomedBodies.push_back(std::move(kept));
  destroyBody(body);
}

void PhysicsWorld::destroyBody(Body& body) {
  // No user data: the contacts Box2D ends now are not reported (see ContactListener::record).
  body.m_body->GetUserData().pointer = 0;
  // This also frees the body's joints, each passing through forgetJoint on the way.
  m_world->DestroyBody(body.m_body);
  body.m_body = nullptr;
}

void PhysicsWorld::removeJoint(Joint& joint) {
  if (!joint.m_world) return;
  joint.m_world = nullptr;
  std::shared_ptr<Joint> kept = takeFrom(m_joints, joint);
  if (isLocked()) return m_doomedJoints.push_back(std::move(kept));
  destroyJoint(joint);
}

void PhysicsWorld::destroyJoint(Joint& joint) {
  // Null here means Box2D already freed the joint together with a body.
  if (!joint.m_joint) return;
  m_world->DestroyJoint(joint.m_joint);
  joint.m_joint = nullptr;
}

void PhysicsWorld::forgetJoint(b2Joint& joint) {
  auto* wrapper = reinterpret_cast<Joint*>(joint.GetUserData().pointer);
  if (!wrapper) return;
  wrapper->m_world = nullptr;
  wrapper->m_joint = nullptr;
  // The returned pointer is dropped on the spot and may delete the wrapper, so its fields are
  // cleared beforehand.
  takeFrom(m_joints, *wrapper);
}

void PhysicsWorld::flushRemovals() {
  // A moved-from vector has no promised content, hence the clear() after it. Joints go before
  // bodies, so a doomed joint on a doomed body is gone before DestroyBody looks for joints to take
  // along.
  auto joints = std::move(m_doomedJoints);
  m_doomedJoints.clear();
  for (auto& joint : joints) destroyJoint(*joint);
  auto bodies = std::move(m_doomedBodies);
  m_doomedBodies.clear();
  for (auto& body : bodies) destroyBody(*body);
}

// An object dropped without removeSelf() leaves an expired owner; its body goes with it.
void PhysicsWorld::followObjects() {
  std::vector<Body*> orphans;
  for (auto& body : m_bodies) {
    if (body->m_owner.expired())
      orphans.push_back(body.get());
    else
      body->followOwner();
  }
  // Removal waits until the loop is over because removeBody changes m_bodies.
  for (Body* body : orphans) removeBody(*body);
}

void PhysicsWorld::leadObjects() {
  for (auto& body : m_bodies) {
    const b2Body& b = *body->m_body;
    // Static and sleeping bodies have nothing new to hand on. An owner can also expire during the
    // step, in a handler; its body is then removed by the next followObjects.
    if (b.GetType() != b2_staticBody && b.IsAwake() && !body->m_owner.expired()) body->leadOwner();
  }
}

bool PhysicsWorld::canJoin(const Body& a, const Body& b, std::initializer_list<Point> points,
                           const char* kind) const {
  std::string what = std::string("a ") + kind + " joint ";
  if (isLocked()) return trace(what + "inside the step is refused"), false;
  // A removed body has a null m_world, so this one comparison catches both removed bodies and
  // those of another world.
  if (a.m_world != this || b.m_world != this)
    return trace(what + "needs two bodies of this world that are not removed"), false;
  if (&a == &b) return trace(what + "needs two different bodies"), false;
  for (Point p : points)
    if (!units::isUsable(p))
      return trace(what + "needs points of finite numbers within ±1e7"), false;
  return true;
}

// Expects canJoin to have passed, since CreateJoint gives null in a locked world and the result is
// used unchecked. The list shares ownership, so the joint lasts even if the game drops the
// returned pointer.
template <class J>
std::shared_ptr<J> PhysicsWorld::adopt(const b2JointDef& def, JointKind kind) {
  b2Joint* joint = m_world->CreateJoint(&def);
  auto wrapper = std::make_shared<J>(*this, *joint, kind);
  // Cast to Joint first, because forgetJoint reads the address back as a Joint and not as J.
  joint->GetUserData().pointer = reinterpret_cast<uintptr_t>(static_cast<Joint*>(wrapper.get()));
  m_joints.push_back(wrapper);
  return wrapper;
}

std::shared_ptr<DistanceJoint> PhysicsWorld::newDistanceJoint(Body& a, Body& b, Point anchorA,
                                                              Point anchorB) {
  if (!canJoin(a, b, {anchorA, anchorB}, "distance")) return nullptr;
  b2DistanceJointDef def;
  // Initialize takes the present distance as the rest length: anchors at (0, 0) and (90, 120) are
  // 150 points apart, so 5 m.
  def.Initialize(a.m_body, b.m_body, units::toMetres(anchorA), units::toMetres(anchorB));
  return adopt<DistanceJoint>(def, JointKind::Distance);
}

std::shared_ptr<PivotJoint> PhysicsWorld::newPivotJoint(Body& a, Body& b, Point anchor) {
  if (!canJoin(a, b, {anchor}, "pivot")) return nullptr;
  b2RevoluteJointDef def;
  // The bodies' present relative angle is noted as zero, so jointAngle starts at 0 however they
  // are turned.
  def.Initialize(a.m_body, b.m_body, units::toMetres(anchor));
  return adopt<PivotJoint>(def, JointKind::Pivot);
}

std::shared_ptr<PistonJoint> PhysicsWorld::newPistonJoint(Body& a, Body& b, Point anchor,
                                                          Point axis) {
  if (!canJoin(a, b, {anchor}, "piston") || !isUsableAxis(axis)) return nullptr;
  b2PrismaticJointDef def;
  // The axis goes over without conversion as only its direction counts: the prismatic joint
  // normalizes it, so (3, 4) and (0.6, 0.8) mean the same.
  def.Initialize(a.m_body, b.m_body, units::toMetres(anchor), b2Vec2(float(axis.x), float(axis.y)));
  return adopt<PistonJoint>(def, JointKind::Piston);
}

std::shared_ptr<PulleyJoint> PhysicsWorld::newPulleyJoint(Body& a, Body& b, Point groundA,
                                                          Point groundB, Point anchorA,
                                                          Point anchorB, double ratio) {
  if (!canJoin(a, b, {groundA, groundB, anchorA, anchorB}, "pulley")) return nullptr;
  // Compared as float because that is what Box2D receives and asserts on; a tiny double could pass
  // as itself and still be too small. With ratio 2 and sides of 90 and 60 points the sum is 210,
  // so B sinking by 15 lifts A by 30.
  if (!units::isUsable(ratio) || static_cast<float>(ratio) <= b2_epsilon)
    return trace("a pulley joint needs a ratio above 0 (Box2D: above 1.2e-7)"), nullptr;
  b2PulleyJointDef def;
  def.Initialize(a.m_body, b.m_body, units::toMetres(groundA), units::toMetres(groundB),
                 units::toMetres(anchorA), units::toMetres(anchorB), float(ratio));
  return adopt<PulleyJoint>(def, JointKind::Pulley);
}

std::shared_ptr<WheelJoint> PhysicsWorld::newWheelJoint(Body& a, Body& b, Point anchor,
                                                        Point axis) {
  if (!canJoin(a, b, {anchor}, "wheel") || !isUsableAxis(axis)) return nullptr;
  b2WheelJointDef def;
  // The axis is stored relative to A and turns with it.
  def.Initialize(a.m_body, b.m_body, units::toMetres(anchor), b2Vec2(float(axis.x), float(axis.y)));
  return adopt<WheelJoint>(def, JointKind::Wheel);
}

std::shared_ptr<WeldJoint> PhysicsWorld::newWeldJoint(Body& a, Body& b, Point anchor) {
  if (!canJoin(a, b, {anchor}, "weld")) return nullptr;
  b2WeldJointDef def;
  // The bodies are held at their present relative angle, not turned to match each other.
  def.Initialize(a.m_body, b.m_body, units::toMetres(anchor));
  return adopt<WeldJoint>(def, JointKind::Weld);
}

std::shared_ptr<FrictionJoint> PhysicsWorld::newFrictionJoint(Body& a, Body& b, Point anchor) {
  if (!canJoin(a, b, {anchor}, "friction")) return nullptr;
  b2FrictionJointDef def;
  // Both caps start at 0, so the joint brakes nothing until setMaxForce or setMaxTorque is called.
  def.Initialize(a.m_body, b.m_body, units::toMetres(anchor));
  return adopt<FrictionJoint>(def, JointKind::Friction);
}

}  // namespace engine
