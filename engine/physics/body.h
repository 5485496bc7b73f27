#pragma once

#include <memory>

#include "engine/display/display_object.h"
#include "engine/physics/collision_events.h"

class b2Body;

namespace engine {

class PhysicsWorld;

enum class BodyKind { Static, Kinematic, Dynamic };

/// The physics body of a display object, attached to it: the body sits at the object's (x, y)
/// in the parent's coordinates, turned by its rotation. Removing the object removes the body;
/// a removed body is inert (reads give zero, changes do nothing) and says so in a trace.
/// Inside the step (pre- and post-collision handlers) a body can only be read: every change is
/// refused with a trace; make it from a began or ended handler, after the step.
class Body final : public Attachment, public std::enable_shared_from_this<Body> {
 public:
  /// Made by PhysicsWorld::addBody.
  Body(PhysicsWorld& world, b2Body& body, const DisplayObjectPtr& owner);
  Body(const Body&) = delete;
  Body& operator=(const Body&) = delete;

  /// The display object carrying the body; null once it is gone.
  DisplayObjectPtr owner() const { return m_owner.lock(); }
  bool isRemoved() const { return m_world == nullptr; }

  /// Static bodies never move by themselves, kinematic ones move by their velocity only.
  BodyKind kind() const;
  void setKind(BodyKind kind);

  /// Points per second.
  Point linearVelocity() const;
  void setLinearVelocity(Point velocity);
  /// Degrees per second, clockwise.
  double angularVelocity() const;
  void setAngularVelocity(double degreesPerSecond);

  /// A force in newtons at a point of the parent's coordinates, for the next step.
  void applyForce(Point force, Point point);
  /// An impulse in newton-seconds at a point of the parent's coordinates, at once.
  void applyLinearImpulse(Point impulse, Point point);

  /// Mass in kilograms, from the fixtures' densities.
  double mass() const;
  /// The fixtures that were usable when the body was made.
  int fixtureCount() const;

  /// Sensor fixtures report contacts and push nothing; applies to every fixture.
  bool isSensor() const;
  void setSensor(bool sensor);
  /// Continuous collision against other moving bodies.
  bool isBullet() const;
  void setBullet(bool bullet);
  /// A body at rest may fall asleep (it then costs nothing until something wakes it).
  bool isSleepingAllowed() const;
  void setSleepingAllowed(bool allowed);
  bool isAwake() const;
  void setAwake(bool awake);
  /// Forces and contacts never turn the body (a velocity set on it still does).
  bool isFixedRotation() const;
  void setFixedRotation(bool fixed);
  /// Per second, 0 or more: with damping d a speed falls roughly as e^(-d·t).
  double linearDamping() const;
  void setLinearDamping(double damping);
  double angularDamping() const;
  void setAngularDamping(double damping);

  /// Began and ended contacts of this body, after the step.
  ListenerId addCollisionListener(CollisionListener listener);
  void removeCollisionListener(ListenerId id);
  /// Contacts about to be solved, inside the step.
  ListenerId addPreCollisionListener(PreCollisionListener listener);
  void removePreCollisionListener(ListenerId id);
  /// Contacts just solved, inside the step.
  ListenerId addPostCollisionListener(PostCollisionListener listener);
  void removePostCollisionListener(ListenerId id);

  void ownerRemoved() override;

 private:
  friend class PhysicsWorld;
  friend class ContactListener;

  /// The Box2D body, or null with a trace naming `action` when removed.
  b2Body* live(const char* action) const;
  /// The same, and null with a trace inside the step, where the world may only be read.
  b2Body* writable(const char* action) const;
  /// Moves the body to where the game put its object since the last sync.
  void followOwner();
  /// Moves the object to where the step put the body.
  void leadOwner();
  void stopWhereItWas();
  void rememberOwnerPlacement();

  PhysicsWorld* m_world;
  b2Body* m_body;
  std::weak_ptr<DisplayObject> m_owner;
  // Safe to use while m_owner has not expired; saves a lock per body per sync.
  DisplayObject* m_ownerObject;
  double m_syncedX = 0;
  double m_syncedY = 0;
  double m_syncedRotation = 0;
  ListenerList<CollisionEvent> m_collision;
  ListenerList<PreCollisionEvent> m_preCollision;
  ListenerList<PostCollisionEvent> m_postCollision;
};

}  // namespace engine
