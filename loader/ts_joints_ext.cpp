/*
 * Builds the level's joints from their records and keeps them by unique name for lookup and
 * removal. createJoint resolves the two sprites and their bodies, works out world anchors, lets
 * makeJoint create and configure the engine joint, and wraps the result. Sprites and bodies must
 * therefore exist before buildJoints runs. All the removal methods go through removeJoint, which
 * keeps the map and the physics world in step.
 */
#include "engine/physics/physics_world.h"
#include "engine/system/print_debug.h"
#include "loader/tessaro_loader.h"
#include "loader/ts_record_fields.h"

namespace loader {

namespace {

using engine::Point;
using engine::print_debug::print_d;

// The joint's two bodies and world anchors, worked out from the sprites' present positions.
struct JointEnds {
  // References cannot be null, so createJoint checks both bodies before filling this in.
  engine::Body& a;
  engine::Body& b;
  Point anchorA;
  Point anchorB;
};

// An anchor offset from the sprite's position, before the sprite's own scale.
Point worldAnchor(const engine::DisplayObject& sprite, Point offset) {
  // Objects that are not a TSSprite keep a scale of 1. A sprite at (100, 50) with scale 2 × 0.5
  // and offset (10, −4) gives the anchor (120, 48).
  double sx = 1, sy = 1;
  if (auto* s = dynamic_cast<const TSSprite*>(&sprite)) {
    sx = s->tsScaleWidth;
    sy = s->tsScaleHeight;
  }
  return {sprite.x + offset.x * sx, sprite.y + offset.y * sy};
}

// Gives null when the world makes no joint or the type has no case; TSJoint::initWithDictionary
// turns that into a trace and a null wrapper. The types here must match those in kindName.
std::shared_ptr<engine::Joint> makeJoint(engine::PhysicsWorld& physics, const Record& record,
                                         const JointEnds& e, int type) {
  switch (type) {
    case 0: {
      auto j = physics.newDistanceJoint(e.a, e.b, e.anchorA, e.anchorB);
      if (!j) return nullptr;
      j->setFrequency(ts_number(record, "Frequency"));
      j->setDampingRatio(ts_number(record, "Damping"));
      return j;
    }
    case 1: {
      auto j = physics.newPivotJoint(e.a, e.b, e.anchorA);
      if (!j) return nullptr;
      j->setMotorEnabled(ts_truth(record, "EnableMotor"));
      // The motor's sign is flipped, so a "MotorSpeed" of 90 is set as −90; the angle limits below
      // keep the record's sign.
      j->setMotorSpeed(-ts_number(record, "MotorSpeed"));
      j->setMaxMotorTorque(ts_number(record, "MaxTorque"));
      j->setLimitEnabled(ts_truth(record, "EnableLimit"));
      j->setRotationLimits(ts_number(record, "LowerAngle"), ts_number(record, "UpperAngle"));
      return j;
    }
    case 2: {
      auto j = physics.newPistonJoint(e.a, e.b, e.anchorA, ts_point(record, "Axis"));
      if (!j) return nullptr;
      j->setMotorEnabled(ts_truth(record, "EnableMotor"));
      j->setMotorSpeed(-ts_number(record, "MotorSpeed"));
      j->setMaxMotorForce(ts_number(record, "MaxMotorForce"));
      j->setLimitEnabled(ts_truth(record, "EnableLimit"));
      // Both limits are halved: a record's range of −40 to 60 becomes −20 to 30.
      j->setTranslationLimits(ts_number(record, "LowerTranslation") / 2,
                              ts_number(record, "UpperTranslation") / 2);
      return j;
    }
    case 3:
      // The ground anchors are taken from the record as they stand, whereas anchorA and anchorB
      // have already been offset from the sprites and scaled.
      return physics.newPulleyJoint(e.a, e.b, ts_point(record, "GroundAnchorA"),
                                    ts_point(record, "GroundAnchorB"), e.anchorA, e.anchorB,
                                    ts_number(record, "Ratio"));
    case 5: {
      auto j = physics.newWheelJoint(e.a, e.b, e.anchorA, ts_point(record, "Axis"));
      if (!j) return nullptr;
      j->setMotorEnabled(ts_truth(record, "EnableMotor"));
      j->setMotorSpeed(-ts_number(record, "MotorSpeed"));
      j->setFrequency(ts_number(record, "Frequency"));
      j->setDampingRatio(ts_number(record, "Damping"));
      return j;
    }
    case 6:
      return physics.newWeldJoint(e.a, e.b, e.anchorA);
    case 8: {
      auto j = physics.newFrictionJoint(e.a, e.b, e.anchorA);
      if (!j) return nullptr;
      j->setMaxForce(ts_number(record, "MaxForce"));
      j->setMaxTorque(ts_number(record, "MaxTorque"));
      return j;
    }
    default:
      return nullptr;
  }
}

// Also decides which types are accepted: createJoint stops at a null name before it calls
// makeJoint. A new type needs a case in both switches.
const char* kindName(int type) {
  switch (type) {
    case 0:
      return "distance";
    case 1:
      return "pivot";
    case 2:
      return "piston";
    case 3:
      return "pulley";
    case 5:
      return "wheel";
    case 6:
      return "weld";
    case 8:
      return "friction";
    default:
      return nullptr;
  }
}

}  // namespace

TSJointPtr TessaroLoader::createJoint(engine::PhysicsWorld& physics, const Record& record) {
  std::string name = ts_text(record, "UniqueName");
  auto a = spriteWithUniqueName(ts_text(record, "ObjectA"));
  auto b = spriteWithUniqueName(ts_text(record, "ObjectB"));
  if (!a || !b) return nullptr;
  if (a == b) {
    print_d("joint " + name + ": both ends are the same sprite");
    return nullptr;
  }
  // The default of −1 makes a record without "Type" fail the kind check; 0 would build a distance
  // joint.
  int type = ts_integer(record, "Type", -1);
  const char* kind = kindName(type);
  if (!kind) {
    print_d("joint " + name + ": type " + std::to_string(type) + " is not built");
    return nullptr;
  }
  engine::Body* bodyA = a->attachment<engine::Body>();
  engine::Body* bodyB = b->attachment<engine::Body>();
  if (!bodyA || !bodyB) {
    print_d("joint " + name + ": a sprite it joins has no body");
    return nullptr;
  }
  // With "CenterOfMass" set the offsets are zero, so the anchors are the sprites' own positions
  // and "AnchorA" and "AnchorB" are ignored.
  bool atCentres = ts_truth(record, "CenterOfMass");
  JointEnds ends{*bodyA, *bodyB, worldAnchor(*a, atCentres ? Point{} : ts_point(record, "AnchorA")),
                 worldAnchor(*b, atCentres ? Point{} : ts_point(record, "AnchorB"))};
  return TSJoint::initWithDictionary(record, makeJoint(physics, record, ends, type), kind, a, b);
}

void TessaroLoader::buildJoints(engine::PhysicsWorld& physics) {
  // Records that give no joint are skipped and the rest still load. The map holds one joint per
  // name, the last one built.
  for (const Record& record : m_records.TSJoints)
    if (auto joint = createJoint(physics, record)) m_loadedJoints[joint->tsUniqueName] = joint;
}

TSJointPtr TessaroLoader::jointWithUniqueName(const std::string& name) const {
  auto it = m_loadedJoints.find(name);
  return it == m_loadedJoints.end() ? nullptr : it->second;
}

void TessaroLoader::removeJoint(const TSJointPtr& joint) {
  if (!joint) return;
  auto it = m_loadedJoints.find(joint->tsUniqueName);
  // The entry is erased only if it is this very joint, so another joint stored under the same name
  // stays findable.
  if (it != m_loadedJoints.end() && it->second == joint) m_loadedJoints.erase(it);
  joint->removeSelf();
}

std::vector<TSJointPtr> TessaroLoader::jointsWithTag(int tag) const {
  std::vector<TSJointPtr> found;
  for (const auto& [name, joint] : m_loadedJoints)
    if (joint->tag() == tag) found.push_back(joint);
  return found;
}

void TessaroLoader::removeJointWithUniqueName(const std::string& name) {
  removeJoint(jointWithUniqueName(name));
}

void TessaroLoader::removeAllJoints() {
  // Iterates over a copy because removeJoint erases from m_loadedJoints, which would invalidate
  // the loop's iterator.
  auto joints = m_loadedJoints;
  for (const auto& [name, joint] : joints) removeJoint(joint);
}

void TessaroLoader::removeAllJointsWithTag(int tag) {
  // jointsWithTag returns a vector of its own, so erasing from the map during the loop is
  // harmless.
  for (const auto& joint : jointsWithTag(tag)) removeJoint(joint);
}

void TessaroLoader::removeAllJointsWithType(const std::string& kind) {
  auto joints = m_loadedJoints;
  for (const auto& [name, joint] : joints)
    if (joint->type == kind) removeJoint(joint);
}

}  // namespace loader
