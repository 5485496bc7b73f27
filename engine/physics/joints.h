#pragma once

#include "engine/display/geometry.h"

class b2Joint;

namespace engine {

class PhysicsWorld;

enum class JointKind { Distance, Pivot, Piston, Pulley, Wheel, Weld, Friction };

/// A joint between two bodies, made by PhysicsWorld's new...Joint calls. It goes with either
/// body; a removed joint is inert (reads give zero, changes do nothing) and says so in a trace.
/// Units: points, degrees (clockwise), newtons, newton-metres, hertz.
class Joint {
 public:
  Joint(PhysicsWorld& world, b2Joint& joint, JointKind kind);
  virtual ~Joint() = default;
  Joint(const Joint&) = delete;
  Joint& operator=(const Joint&) = delete;

  JointKind kind() const { return m_kind; }
  /// True once removed itself, with a body, or by the world's stop().
  bool isRemoved() const { return m_world == nullptr; }
  /// Removes the joint from the world; inside the step, right after it.
  void removeSelf();
  /// Where the joint holds each body, in the bodies' parent coordinates.
  Point anchorA() const;
  Point anchorB() const;

 protected:
  /// The Box2D joint as its own type, or null with a trace naming `action` when removed.
  template <class B2Joint>
  B2Joint* live(const char* action) const {
    return static_cast<B2Joint*>(liveJoint(action));
  }
  b2Joint* liveJoint(const char* action) const;

 private:
  friend class PhysicsWorld;

  PhysicsWorld* m_world;
  b2Joint* m_joint;
  JointKind m_kind;
};

/// A joint that may be soft: frequency and damping ratio, turned into Box2D's stiffness by the
/// bodies' masses. Frequency 0 makes it rigid (for a wheel: no spring along the axis).
class SpringJoint : public Joint {
 public:
  using Joint::Joint;
  /// Hertz; 0 or more.
  double frequency() const { return m_frequency; }
  void setFrequency(double hertz);
  /// 0 lets it swing on, 1 stops the swing without overshoot.
  double dampingRatio() const { return m_dampingRatio; }
  void setDampingRatio(double ratio);

 protected:
  /// Hands the current frequency and damping ratio to Box2D.
  virtual void applySpring() = 0;

 private:
  double m_frequency = 0;
  double m_dampingRatio = 0;
};

/// Keeps two anchor points at a distance.
class DistanceJoint final : public SpringJoint {
 public:
  using SpringJoint::SpringJoint;
  /// The rest length in points.
  double length() const;
  void setLength(double points);

 private:
  void applySpring() override;
};

/// Lets two bodies turn about one shared point.
class PivotJoint final : public Joint {
 public:
  using Joint::Joint;
  /// The motor drives B's turn at motorSpeed, with at most maxMotorTorque.
  bool isMotorEnabled() const;
  void setMotorEnabled(bool enabled);
  /// Degrees per second, clockwise.
  double motorSpeed() const;
  void setMotorSpeed(double degreesPerSecond);
  double maxMotorTorque() const;
  void setMaxMotorTorque(double newtonMetres);
  /// The limits bound B's turn.
  bool isLimitEnabled() const;
  void setLimitEnabled(bool enabled);
  /// Degrees of B's turn relative to A since the joint was made; lower ≤ upper.
  double lowerLimit() const;
  double upperLimit() const;
  void setRotationLimits(double lowerDegrees, double upperDegrees);
  double jointAngle() const;
};

/// Lets body B slide along an axis of body A without turning.
class PistonJoint final : public Joint {
 public:
  using Joint::Joint;
  /// The motor drives B along the axis at motorSpeed, with at most maxMotorForce.
  bool isMotorEnabled() const;
  void setMotorEnabled(bool enabled);
  /// Points per second along the axis.
  double motorSpeed() const;
  void setMotorSpeed(double pointsPerSecond);
  double maxMotorForce() const;
  void setMaxMotorForce(double newtons);
  /// The limits bound B's travel.
  bool isLimitEnabled() const;
  void setLimitEnabled(bool enabled);
  /// Points along the axis from where the joint was made; lower ≤ upper.
  double lowerLimit() const;
  double upperLimit() const;
  void setTranslationLimits(double lowerPoints, double upperPoints);
  double jointTranslation() const;
};

/// Hangs two bodies from two fixed ground points: lengthA + ratio × lengthB stays constant.
class PulleyJoint final : public Joint {
 public:
  using Joint::Joint;
  double ratio() const;
  /// The present lengths of the two sides of the rope, in points.
  double lengthA() const;
  double lengthB() const;
  /// The fixed points the bodies hang from.
  Point groundAnchorA() const;
  Point groundAnchorB() const;
};

/// Body B turns freely and slides along an axis of body A on a spring.
class WheelJoint final : public SpringJoint {
 public:
  using SpringJoint::SpringJoint;
  /// The motor turns the wheel at motorSpeed, with at most maxMotorTorque.
  bool isMotorEnabled() const;
  void setMotorEnabled(bool enabled);
  /// Degrees per second, clockwise.
  double motorSpeed() const;
  void setMotorSpeed(double degreesPerSecond);
  double maxMotorTorque() const;
  void setMaxMotorTorque(double newtonMetres);

 private:
  void applySpring() override;
};

/// Holds two bodies together; a frequency above 0 lets them bend against each other.
class WeldJoint final : public SpringJoint {
 public:
  using SpringJoint::SpringJoint;

 private:
  void applySpring() override;
};

/// Brakes the relative motion of two bodies, up to a force and a torque.
class FrictionJoint final : public Joint {
 public:
  using Joint::Joint;
  /// The most force and torque the brake applies.
  double maxForce() const;
  void setMaxForce(double newtons);
  double maxTorque() const;
  void setMaxTorque(double newtonMetres);
};

}  // namespace engine
