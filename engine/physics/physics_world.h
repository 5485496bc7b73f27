#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/display/display_object.h"
#include "engine/physics/body.h"
#include "engine/physics/collision_events.h"
#include "engine/physics/fixture_builder.h"
#include "engine/physics/joints.h"

class b2World;
class b2DestructionListener;
class b2Joint;
struct b2JointDef;

namespace engine {

class ContactListener;

/// The rigid-body world of one engine, in the coordinates of the group that holds the bodies'
/// objects (points, y downward, degrees clockwise); Box2D sees 30 points per metre.
/// Each step: objects the game moved move their bodies, the world steps, the objects follow
/// their bodies, then the began and ended contacts of the step are dispatched in order.
class PhysicsWorld {
 public:
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;

  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// Steps on every tick from now on.
  void start();
  /// Stops stepping; bodies keep their places and velocities.
  void pause();
  /// Stops stepping and removes every body and joint; start() goes on with an empty world.
  void stop();
  /// Started and neither paused nor stopped since.
  bool isRunning() const { return m_running; }

  /// Metres per second squared, y downward: (0, 9.8) pulls down as on Earth (the default).
  void setGravity(Point metresPerSecondSquared);
  Point gravity() const;

  /// Gives `object` a body of `kind` at its (x, y) and rotation, with one fixture per usable
  /// def (a bad shape is skipped with a trace). Null and a trace when the object is removed or
  /// already has a body, or inside the step.
  std::shared_ptr<Body> addBody(const DisplayObjectPtr& object, BodyKind kind,
                                const std::vector<FixtureDef>& fixtures);

  /// One tick's physics, when running; the engine calls it in the physics phase.
  void step(double seconds);
  /// True inside Box2D's step (pre- and post-collision handlers): the world may only be read.
  bool isLocked() const;

  /// Bodies and joints in the world, removed ones not counted.
  std::size_t bodyCount() const { return m_bodies.size(); }
  std::size_t jointCount() const { return m_joints.size(); }

  /// Began and ended contacts of every body, after the per-body listeners.
  ListenerId addCollisionListener(CollisionListener listener);
  void removeCollisionListener(ListenerId id);
  /// Contacts of every body about to be solved, inside the step.
  ListenerId addPreCollisionListener(PreCollisionListener listener);
  void removePreCollisionListener(ListenerId id);
  /// Contacts of every body just solved, inside the step.
  ListenerId addPostCollisionListener(PostCollisionListener listener);
  void removePostCollisionListener(ListenerId id);

  // Joints. Anchors, ground anchors and axes are in the bodies' parent coordinates. Each call
  // gives null and a trace for a removed body, one body twice, bad numbers or inside the step.

  /// Keeps anchorA on A and anchorB on B at their present distance.
  std::shared_ptr<DistanceJoint> newDistanceJoint(Body& a, Body& b, Point anchorA, Point anchorB);
  /// A and B turn about `anchor`.
  std::shared_ptr<PivotJoint> newPivotJoint(Body& a, Body& b, Point anchor);
  /// B slides along `axis` (a direction) through `anchor`.
  std::shared_ptr<PistonJoint> newPistonJoint(Body& a, Body& b, Point anchor, Point axis);
  /// A hangs from groundA by anchorA, B from groundB by anchorB; `ratio` above 1.2e-7.
  std::shared_ptr<PulleyJoint> newPulleyJoint(Body& a, Body& b, Point groundA, Point groundB,
                                              Point anchorA, Point anchorB, double ratio);
  /// B turns about `anchor` and slides along `axis` on a spring.
  std::shared_ptr<WheelJoint> newWheelJoint(Body& a, Body& b, Point anchor, Point axis);
  /// A and B are held together at `anchor`.
  std::shared_ptr<WeldJoint> newWeldJoint(Body& a, Body& b, Point anchor);
  /// The relative motion of A and B at `anchor` is braked.
  std::shared_ptr<FrictionJoint> newFrictionJoint(Body& a, Body& b, Point anchor);

 private:
  friend class Body;
  friend class Joint;
  class JointGoodbye;

  void removeBody(Body& body);
  void removeJoint(Joint& joint);
  void destroyBody(Body& body);
  void destroyJoint(Joint& joint);
  void forgetJoint(b2Joint& joint);
  void flushRemovals();
  void followObjects();
  void leadObjects();
  bool canJoin(const Body& a, const Body& b, std::initializer_list<Point> points,
               const char* kind) const;
  template <class J>
  std::shared_ptr<J> adopt(const b2JointDef& def, JointKind kind);

  std::unique_ptr<b2World> m_world;
  std::unique_ptr<ContactListener> m_contacts;
  std::unique_ptr<b2DestructionListener> m_goodbye;
  std::vector<std::shared_ptr<Body>> m_bodies;
  std::vector<std::shared_ptr<Joint>> m_joints;
  // Removed inside the step; Box2D frees them right after it.
  std::vector<std::shared_ptr<Body>> m_doomedBodies;
  std::vector<std::shared_ptr<Joint>> m_doomedJoints;
  bool m_running = false;
};

}  // namespace engine
