#include "engine/physics/joints.h"

#include <box2d/box2d.h>

#include <string>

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
  if (units::isUsable(value) && value >= 0) return true;
  trace(std::string(what) + " must be finite, not negative and within 1e7; got " +
        std::to_string(value));
  return false;
}

bool isUsableRange(double lower, double upper, const char* what) {
  if (units::isUsable(lower) && units::isUsable(upper) && lower <= upper) return true;
  trace(std::string(what) + " need finite numbers within ±1e7, lower <= upper");
  return false;
}

bool isUsableSpeed(double speed) {
  if (units::isUsable(speed)) return true;
  trace("a motor speed must be a finite number within ±1e7");
  return false;
}

}  // namespace

Joint::Joint(PhysicsWorld& world, b2Joint& joint, JointKind kind)
    : m_world(&world), m_joint(&joint), m_kind(kind) {}

b2Joint* Joint::liveJoint(const char* action) const {
  if (m_world) return m_joint;
  trace(std::string(action) + " on a removed joint");
  return nullptr;
}

void Joint::removeSelf() {
  if (m_world) m_world->removeJoint(*this);
}

Point Joint::anchorA() const {
  b2Joint* j = liveJoint("anchorA");
  return j ? units::toPoints(j->GetAnchorA()) : Point{};
}

Point Joint::anchorB() const {
  b2Joint* j = liveJoint("anchorB");
  return j ? units::toPoints(j->GetAnchorB()) : Point{};
}

void SpringJoint::setFrequency(double hertz) {
  if (!liveJoint("setFrequency") || !isUsable(hertz, "a frequency")) return;
  m_frequency = hertz;
  applySpring();
}

void SpringJoint::setDampingRatio(double ratio) {
  if (!liveJoint("setDampingRatio") || !isUsable(ratio, "a damping ratio")) return;
  m_dampingRatio = ratio;
  applySpring();
}

double DistanceJoint::length() const {
  auto* j = live<b2DistanceJoint>("length");
  return j ? units::toPoints(j->GetLength()) : 0;
}

void DistanceJoint::setLength(double points) {
  auto* j = live<b2DistanceJoint>("setLength");
  if (!j || !isUsable(points, "a distance joint's length")) return;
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
  float stiffness = 0, damping = 0;
  b2LinearStiffness(stiffness, damping, float(frequency()), float(dampingRatio()), j->GetBodyA(),
                    j->GetBodyB());
  j->SetStiffness(stiffness);
  j->SetDamping(damping);
  bool soft = frequency() > 0;
  j->SetMinLength(soft ? 0 : j->GetLength());
  j->SetMaxLength(soft ? kSpringRoom : j->GetLength());
}

bool PivotJoint::isMotorEnabled() const {
  auto* j = live<b2RevoluteJoint>("isMotorEnabled");
  return j && j->IsMotorEnabled();
}

void PivotJoint::setMotorEnabled(bool enabled) {
  if (auto* j = live<b2RevoluteJoint>("setMotorEnabled")) j->EnableMotor(enabled);
}

double PivotJoint::motorSpeed() const {
  auto* j = live<b2RevoluteJoint>("motorSpeed");
  return j ? units::toDegrees(j->GetMotorSpeed()) : 0;
}

void PivotJoint::setMotorSpeed(double degreesPerSecond) {
  auto* j = live<b2RevoluteJoint>("setMotorSpeed");
  if (j && isUsableSpeed(degreesPerSecond)) j->SetMotorSpeed(units::toRadians(degreesPerSecond));
}

double PivotJoint::maxMotorTorque() const {
  auto* j = live<b2RevoluteJoint>("maxMotorTorque");
  return j ? j->GetMaxMotorTorque() : 0;
}

void PivotJoint::setMaxMotorTorque(double newtonMetres) {
  auto* j = live<b2RevoluteJoint>("setMaxMotorTorque");
  if (j && isUsable(newtonMetres, "a maximum motor torque"))
    j->SetMaxMotorTorque(float(newtonMetres));
}

bool PivotJoint::isLimitEnabled() const {
  auto* j = live<b2RevoluteJoint>("isLimitEnabled");
  return j && j->IsLimitEnabled();
}

void PivotJoint::setLimitEnabled(bool enabled) {
  if (auto* j = live<b2RevoluteJoint>("setLimitEnabled")) j->EnableLimit(enabled);
}

double PivotJoint::lowerLimit() const {
  auto* j = live<b2RevoluteJoint>("lowerLimit");
  return j ? units::toDegrees(j->GetLowerLimit()) : 0;
}

double PivotJoint::upperLimit() const {
  auto* j = live<b2RevoluteJoint>("upperLimit");
  return j ? units::toDegrees(j->GetUpperLimit()) : 0;
}

void PivotJoint::setRotationLimits(double lowerDegrees, double upperDegrees) {
  auto* j = live<b2RevoluteJoint>("setRotationLimits");
  if (!j || !isUsableRange(lowerDegrees, upperDegrees, "rotation limits")) return;
  j->SetLimits(units::toRadians(lowerDegrees), units::toRadians(upperDegrees));
}

double PivotJoint::jointAngle() const {
  auto* j = live<b2RevoluteJoint>("jointAngle");
  return j ? units::toDegrees(j->GetJointAngle()) : 0;
}

bool PistonJoint::isMotorEnabled() const {
  auto* j = live<b2PrismaticJoint>("isMotorEnabled");
  return j && j->IsMotorEnabled();
}

void PistonJoint::setMotorEnabled(bool enabled) {
  if (auto* j = live<b2PrismaticJoint>("setMotorEnabled")) j->EnableMotor(enabled);
}

double PistonJoint::motorSpeed() const {
  auto* j = live<b2PrismaticJoint>("motorSpeed");
  return j ? units::toPoints(j->GetMotorSpeed()) : 0;
}

void PistonJoint::setMotorSpeed(double pointsPerSecond) {
  auto* j = live<b2PrismaticJoint>("setMotorSpeed");
  if (j && isUsableSpeed(pointsPerSecond)) j->SetMotorSpeed(units::toMetres(pointsPerSecond));
}

double PistonJoint::maxMotorForce() const {
  auto* j = live<b2PrismaticJoint>("maxMotorForce");
  return j ? j->GetMaxMotorForce() : 0;
}

void PistonJoint::setMaxMotorForce(double newtons) {
  auto* j = live<b2PrismaticJoint>("setMaxMotorForce");
  if (j && isUsable(newtons, "a maximum motor force")) j->SetMaxMotorForce(float(newtons));
}

bool PistonJoint::isLimitEnabled() const {
  auto* j = live<b2PrismaticJoint>("isLimitEnabled");
  return j && j->IsLimitEnabled();
}

void PistonJoint::setLimitEnabled(bool enabled) {
  if (auto* j = live<b2PrismaticJoint>("setLimitEnabled")) j->EnableLimit(enabled);
}

double PistonJoint::lowerLimit() const {
  auto* j = live<b2PrismaticJoint>("lowerLimit");
  return j ? units::toPoints(j->GetLowerLimit()) : 0;
}

double PistonJoint::upperLimit() const {
  auto* j = live<b2PrismaticJoint>("upperLimit");
  return j ? units::toPoints(j->GetUpperLimit()) : 0;
}

void PistonJoint::setTranslationLimits(double lowerPoints, double upperPoints) {
  auto* j = live<b2PrismaticJoint>("setTranslationLimits");
  if (!j || !isUsableRange(lowerPoints, upperPoints, "translation limits")) return;
  j->SetLimits(units::toMetres(lowerPoints), units::toMetres(upperPoints));
}

double PistonJoint::jointTranslation() const {
  auto* j = live<b2PrismaticJoint>("jointTranslation");
  return j ? units::toPoints(j->GetJointTranslation()) : 0;
}

double PulleyJoint::ratio() const {
  auto* j = live<b2PulleyJoint>("ratio");
  return j ? j->GetRatio() : 0;
}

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
  auto* j = live<b2WheelJoint>("isMotorEnabled");
  return j && j->IsMotorEnabled();
}

void WheelJoint::setMotorEnabled(bool enabled) {
  if (auto* j = live<b2WheelJoint>("setMotorEnabled")) j->EnableMotor(enabled);
}

double WheelJoint::motorSpeed() const {
  auto* j = live<b2WheelJoint>("motorSpeed");
  return j ? units::toDegrees(j->GetMotorSpeed()) : 0;
}

void WheelJoint::setMotorSpeed(double degreesPerSecond) {
  auto* j = live<b2WheelJoint>("setMotorSpeed");
  if (j && isUsableSpeed(degreesPerSecond)) j->SetMotorSpeed(units::toRadians(degreesPerSecond));
}

double WheelJoint::maxMotorTorque() const {
  auto* j = live<b2WheelJoint>("maxMotorTorque");
  return j ? j->GetMaxMotorTorque() : 0;
}

void WheelJoint::setMaxMotorTorque(double newtonMetres) {
  auto* j = live<b2WheelJoint>("setMaxMotorTorque");
  if (j && isUsable(newtonMetres, "a maximum motor torque"))
    j->SetMaxMotorTorque(float(newtonMetres));
}

void WheelJoint::applySpring() {
  auto* j = live<b2WheelJoint>("applySpring");
  if (!j) return;
  float stiffness = 0, damping = 0;
  b2LinearStiffness(stiffness, damping, float(frequency()), float(dampingRatio()), j->GetBodyA(),
                    j->GetBodyB());
  j->SetStiffness(stiffness);
  j->SetDamping(damping);
}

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
