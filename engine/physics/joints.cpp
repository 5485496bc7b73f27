/*
 * Lets the game read and tune live Box2D joints in points and degrees. Accessors first ask
 * liveJoint for the Box2D joint; once the world has cleared m_world they get null and a trace, and
 * end without touching Box2D. New values are then checked, converted and handed over, and the
 * templates at the top share that path between joint types whose Box2D methods have the same
 * names. Spring settings go a longer way: the wrapper keeps them, and applySpring turns them into
 * stiffness and damping.
 */
#include "engine/physics/joints.h"

#include <box2d/box2d.h>

#include <string>
#include <utility>

#include "engine/physics/physics_world.h"
#include "engine/physics/units.h"
#include "engine/system/print_debug.h"

namespace engine {

namespace {

void trace(const std::string& message) {
  print_debug::print_d("physics: " + message);
}

// Negative torques, forces and frequencies make Box2D's solver diverge rather than fail.
bool isUsable(double value, const char* what) {
  // Zero is a working value: a motor or brake without strength, or a spring switched off.
  if (units::isUsable(value) && value >= 0) return true;
  trace(std::string(what) + " must be finite, not negative and within 1e7; got " +
        std::to_string(value));
  return false;
}

// Box2D asserts lower <= upper in SetLimits, so a reversed pair has to stop here. Equal limits
// pass and hold the joint at one place; both may be negative, such as -90 to -45.
bool isUsableRange(double lower, double upper, const char* what) {
  if (units::isUsable(lower) && units::isUsable(upper) && lower <= upper) return true;
  trace(std::string(what) + " need finite numbers within ±1e7, lower <= upper");
  return false;
}

// Unlike a force or torque, a speed may be negative: the sign picks the direction, so -90 runs the
// motor backwards at the rate of 90.
bool isUsableSpeed(double speed) {
  if (units::isUsable(speed)) return true;
  trace("a motor speed must be a finite number within ±1e7");
  return false;
}

// How motor speeds and limits cross the boundary: turns in degrees, slides in points.
struct Turning {
  // The factor is the same for angles and for rates: 180 degrees per second are about 3.14 radians
  // per second.
  static double toGame(float radians) { return units::toDegrees(radians); }
  static float toBox2D(double degrees) { return units::toRadians(degrees); }
};
// At 30 points per metre, 60 points become 2 m, and 60 points per second become 2 m/s.
struct Sliding {
  static double toGame(float metres) { return units::toPoints(metres); }
  static float toBox2D(double points) { return units::toMetres(points); }
};

// Box2D's revolute, prismatic and wheel joints name their motors and limits alike; these take
// the live joint or null (a removed joint: reads give zero, changes do nothing).
template <class J>
bool motorEnabled(const J* j) {
  return j && j->IsMotorEnabled();
}

template <class J>
void enableMotor(J* j, bool enabled) {
  if (j) j->EnableMotor(enabled);
}

template <class Unit, class J>
double motorSpeedOf(const J* j) {
  return j ? Unit::toGame(j->GetMotorSpeed()) : 0;
}

template <class Unit, class J>
void setMotorSpeedOf(J* j, double speed) {
  // The null test comes first, so a removed joint leaves only liveJoint's trace and no second one
  // about the number.
  if (j && isUsableSpeed(speed)) j->SetMotorSpeed(Unit::toBox2D(speed));
}

template <class J>
double maxMotorTorqueOf(const J* j) {
  return j ? j->GetMaxMotorTorque() : 0;
}

template <class J>
void setMaxMotorTorqueOf(J* j, double newtonMetres) {
  // Torque needs no conversion, since Box2D computes in metres and kilograms and newton-metres are
  // already its unit.
  if (j && isUsable(newtonMetres, "a maximum motor torque"))
    j->SetMaxMotorTorque(float(newtonMetres));
}

template <class J>
bool limitEnabled(const J* j) {
  return j && j->IsLimitEnabled();
}

template <class J>
void enableLimit(J* j, bool enabled) {
  if (j) j->EnableLimit(enabled);
}

// Reads both ends together; the lower and upper getters each take their half of the pair.
template <class Unit, class J>
std::pair<double, double> limitsOf(const J* j) {
  if (!j) return {0, 0};
  return {Unit::toGame(j->GetLowerLimit()), Unit::toGame(j->GetUpperLimit())};
}

template <class Unit, class J>
void setLimitsOf(J* j, double lower, double upper, const char* what) {
  // Both ends must pass before either is set, so a refused call keeps the old range whole. Setting
  // a range does not switch the limit on; that is enableLimit's part.
  if (j && isUsableRange(lower, upper, what))
    j->SetLimits(Unit::toBox2D(lower), Unit::toBox2D(upper));
}

// Frequency and damping ratio as Box2D's stiffness and damping for the bodies' masses.
template <class J>
void setLinearSpring(J* j, double frequency, double dampingRatio) {
  if (!j) return;
  float stiffness = 0, damping = 0;
  // Box2D uses the reduced mass of the pair: two bodies of 2 kg count as 1 kg, so 1 Hz with ratio
  // 0.5 gives a stiffness of (2π)², about 39.5, and a damping of 2 × 0.5 × 2π, about 6.28. A body
  // of mass 0, such as a static one, is left out and the other counts alone. Masses are read at
  // this moment, so a later change of mass reaches the spring only when this runs again.
  b2LinearStiffness(stiffness, damping, float(frequency), float(dampingRatio), j->GetBodyA(),
                    j->GetBodyB());
  j->SetStiffness(stiffness);
  j->SetDamping(damping);
}

}  // namespace

Joint::Joint(PhysicsWorld& world, b2Joint& joint, JointKind kind)
    : m_world(&world), m_joint(&joint), m_kind(kind) {}

// Tests m_world and not m_joint: a joint removed inside the step loses m_world at once but keeps
// m_joint until the step is over, and must be inert in between. The cast in live() is unchecked,
// so a wrapper may only ask for the Box2D type it was created with.
b2Joint* Joint::liveJoint(const char* action) const {
  if (m_world) return m_joint;
  trace(std::string(action) + " on a removed joint");
  return nullptr;
}

void Joint::removeSelf() {
  // The world may hold the last shared_ptr to this joint, so no member may be touched after this
  // call. A second call finds m_world null and does nothing.
  if (m_world) m_world->removeJoint(*this);
}

Point Joint::anchorA() const {
  b2Joint* j = liveJoint("anchorA");
  // Box2D works the anchor out from the body's present transform, so the point moves with the
  // body.
  return j ? units::toPoints(j->GetAnchorA()) : Point{};
}

Point Joint::anchorB() const {
  b2Joint* j = liveJoint("anchorB");
  return j ? units::toPoints(j->GetAnchorB()) : Point{};
}

void SpringJoint::setFrequency(double hertz) {
  if (!liveJoint("setFrequency") || !isUsable(hertz, "a frequency")) return;
  // Stored before applySpring runs, because that reads both settings back through the getters. A
  // refused value has returned by now, leaving the stored number and Box2D's spring as they were.
  m_frequency = hertz;
  applySpring();
}

void SpringJoint::setDampingRatio(double ratio) {
  if (!liveJoint("setDampingRatio") || !isUsable(ratio, "a damping ratio")) return;
  m_dampingRatio = ratio;
  // At frequency 0 the damping comes out as 0 whatever the ratio; the stored ratio takes effect
  // once a frequency is set.
  applySpring();
}

// This is the length the joint aims for, not the present distance of the anchors, which differs
// while a spring is stretched.
double DistanceJoint::length() const {
  auto* j = live<b2DistanceJoint>("length");
  return j ? units::toPoints(j->GetLength()) : 0;
}

void DistanceJoint::setLength(double points) {
  auto* j = live<b2DistanceJoint>("setLength");
  if (!j || !isUsable(points, "a distance joint's length")) return;
  // The length goes in first because applySpring reads it back with GetLength.
  j->SetLength(units::toMetres(points));
  applySpring();
}

// Box2D 2.4 lets the spring act only between a minimum and a maximum length; a soft joint
// gets room beyond any level, a rigid one is pinned at its length. The room stays finite:
// FLT_MAX makes Box2D's bias infinite, and NaN between two bodies that cannot move.
constexpr float kSpringRoom = 1e6f;  // metres
void DistanceJoint::applySpring() {
  auto* j = live<b2DistanceJoint>("applySpring");
  if (!j) return;
  setLinearSpring(j, frequency(), dampingRatio());
  bool soft = frequency() > 0;
  j->SetMinLength(soft ? 0 : j->GetLength());
  j->SetMaxLength(soft ? kSpringRoom : j->GetLength());
}

bool PivotJoint::isMotorEnabled() const {
  return motorEnabled(live<b2RevoluteJoint>("isMotorEnabled"));
}

// A new joint starts with its motor off and a maximum torque of 0, so enabling it moves nothing
// until setMaxMotorTorque gives it strength.
void PivotJoint::setMotorEnabled(bool enabled) {
  enableMotor(live<b2RevoluteJoint>("setMotorEnabled"), enabled);
}

double PivotJoint::motorSpeed() const {
  return motorSpeedOf<Turning>(live<b2RevoluteJoint>("motorSpeed"));
}

void PivotJoint::setMotorSpeed(double degreesPerSecond) {
  setMotorSpeedOf<Turning>(live<b2RevoluteJoint>("setMotorSpeed"), degreesPerSecond);
}

double PivotJoint::maxMotorTorque() const {
  return maxMotorTorqueOf(live<b2RevoluteJoint>("maxMotorTorque"));
}

void PivotJoint::setMaxMotorTorque(double newtonMetres) {
  setMaxMotorTorqueOf(live<b2RevoluteJoint>("setMaxMotorTorque"), newtonMetres);
}

bool PivotJoint::isLimitEnabled() const {
  return limitEnabled(live<b2RevoluteJoint>("isLimitEnabled"));
}

void PivotJoint::setLimitEnabled(bool enabled) {
  enableLimit(live<b2RevoluteJoint>("setLimitEnabled"), enabled);
}

double PivotJoint::lowerLimit() const {
  return limitsOf<Turning>(live<b2RevoluteJoint>("lowerLimit")).first;
}

double PivotJoint::upperLimit() const {
  return limitsOf<Turning>(live<b2RevoluteJoint>("upperLimit")).second;
}

// Angles count from the pose in which the joint was made: -45 to 45 allows a quarter turn in all,
// passed on as about -0.785 to 0.785 radians.
void PivotJoint::setRotationLimits(double lowerDegrees, double upperDegrees) {
  setLimitsOf<Turning>(live<b2RevoluteJoint>("setRotationLimits"), lowerDegrees, upperDegrees,
                       "rotation limits");
}

double PivotJoint::jointAngle() const {
  auto* j = live<b2RevoluteJoint>("jointAngle");
  // The angle is not wrapped, so two full turns read 720 and not 0.
  return j ? Turning::toGame(j->GetJointAngle()) : 0;
}

bool PistonJoint::isMotorEnabled() const {
  return motorEnabled(live<b2PrismaticJoint>("isMotorEnabled"));
}

void PistonJoint::setMotorEnabled(bool enabled) {
  enableMotor(live<b2PrismaticJoint>("setMotorEnabled"), enabled);
}

double PistonJoint::motorSpeed() const {
  return motorSpeedOf<Sliding>(live<b2PrismaticJoint>("motorSpeed"));
}

void PistonJoint::setMotorSpeed(double pointsPerSecond) {
  setMotorSpeedOf<Sliding>(live<b2PrismaticJoint>("setMotorSpeed"), pointsPerSecond);
}

// Box2D gives the prismatic joint a motor force where the others have a torque, so the torque
// templates do not fit and the same steps are written out here.
double PistonJoint::maxMotorForce() const {
  auto* j = live<b2PrismaticJoint>("maxMotorForce");
  return j ? j->GetMaxMotorForce() : 0;
}

void PistonJoint::setMaxMotorForce(double newtons) {
  auto* j = live<b2PrismaticJoint>("setMaxMotorForce");
  if (j && isUsable(newtons, "a maximum motor force")) j->SetMaxMotorForce(float(newtons));
}

bool PistonJoint::isLimitEnabled() const {
  return limitEnabled(live<b2PrismaticJoint>("isLimitEnabled"));
}

void PistonJoint::setLimitEnabled(bool enabled) {
  enableLimit(live<b2PrismaticJoint>("setLimitEnabled"), enabled);
}

double PistonJoint::lowerLimit() const {
  return limitsOf<Sliding>(live<b2PrismaticJoint>("lowerLimit")).first;
}

double PistonJoint::upperLimit() const {
  return limitsOf<Sliding>(live<b2PrismaticJoint>("upperLimit")).second;
}

// A range of -30 to 60 points lets B slide 1 m back and 2 m forward along the axis.
void PistonJoint::setTranslationLimits(double lowerPoints, double upperPoints) {
  setLimitsOf<Sliding>(live<b2PrismaticJoint>("setTranslationLimits"), lowerPoints, upperPoints,
                       "translation limits");
}

double PistonJoint::jointTranslation() const {
  auto* j = live<b2PrismaticJoint>("jointTranslation");
  return j ? Sliding::toGame(j->GetJointTranslation()) : 0;
}

// A plain factor between the two rope sides, so it has no unit to convert.
double PulleyJoint::ratio() const {
  auto* j = live<b2PulleyJoint>("ratio");
  return j ? j->GetRatio() : 0;
}

// Measured anew from the ground point to the body's anchor, not the length noted when the joint
// was made.
double PulleyJoint::lengthA() const {
  auto* j = live<b2PulleyJoint>("lengthA");
  return j ? units::toPoints(j->GetCurrentLengthA()) : 0;
}

double PulleyJoint::lengthB() const {
  auto* j = live<b2PulleyJoint>("lengthB");
  return j ? units::toPoints(j->GetCurrentLengthB()) : 0;
}

Point PulleyJoint::groundAnchorA() const {
  auto* j = live<b2PulleyJoint>("groundAnchorA");
  return j ? units::toPoints(j->GetGroundAnchorA()) : Point{};
}

Point PulleyJoint::groundAnchorB() const {
  auto* j = live<b2PulleyJoint>("groundAnchorB");
  return j ? units::toPoints(j->GetGroundAnchorB()) : Point{};
}

bool WheelJoint::isMotorEnabled() const {
  return motorEnabled(live<b2WheelJoint>("isMotorEnabled"));
}

void WheelJoint::setMotorEnabled(bool enabled) {
  enableMotor(live<b2WheelJoint>("setMotorEnabled"), enabled);
}

// The wheel's motor acts on its turn and not on its slide, hence degrees here although the joint
// also moves along an axis.
double WheelJoint::motorSpeed() const {
  return motorSpeedOf<Turning>(live<b2WheelJoint>("motorSpeed"));
}

void WheelJoint::setMotorSpeed(double degreesPerSecond) {
  setMotorSpeedOf<Turning>(live<b2WheelJoint>("setMotorSpeed"), degreesPerSecond);
}

double WheelJoint::maxMotorTorque() const {
  return maxMotorTorqueOf(live<b2WheelJoint>("maxMotorTorque"));
}

void WheelJoint::setMaxMotorTorque(double newtonMetres) {
  setMaxMotorTorqueOf(live<b2WheelJoint>("setMaxMotorTorque"), newtonMetres);
}

// setLinearSpring accepts the null of a removed joint, so no test is needed here.
void WheelJoint::applySpring() {
  setLinearSpring(live<b2WheelJoint>("applySpring"), frequency(), dampingRatio());
}

// A weld bends instead of stretching, so its spring is computed from the bodies' rotational
// inertia and not their masses. Only the angle becomes soft; the anchor points stay held together.
void WeldJoint::applySpring() {
  auto* j = live<b2WeldJoint>("applySpring");
  if (!j) return;
  float stiffness = 0, damping = 0;
  b2AngularStiffness(stiffness, damping, float(frequency()), float(dampingRatio()), j->GetBodyA(),
                     j->GetBodyB());
  j->SetStiffness(stiffness);
  j->SetDamping(damping);
}

double FrictionJoint::maxForce() const {
  auto* j = live<b2FrictionJoint>("maxForce");
  return j ? j->GetMaxForce() : 0;
}

// Force and torque are separate caps: this one brakes sliding, setMaxTorque brakes turning, and 0
// leaves that motion free.
void FrictionJoint::setMaxForce(double newtons) {
  auto* j = live<b2FrictionJoint>("setMaxForce");
  if (j && isUsable(newtons, "a maximum force")) j->SetMaxForce(float(newtons));
}

double FrictionJoint::maxTorque() const {
  auto* j = live<b2FrictionJoint>("maxTorque");
  return j ? j->GetMaxTorque() : 0;
}

void FrictionJoint::setMaxTorque(double newtonMetres) {
  auto* j = live<b2FrictionJoint>("setMaxTorque");
  if (j && isUsable(newtonMetres, "a maximum torque")) j->SetMaxTorque(float(newtonMetres));
}

}  // namespace engine
