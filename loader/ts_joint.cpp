/*
 * Wraps a physics joint together with the record data and sprites that belong to it. The wrapper
 * shares ownership of the joint and both sprites until removeSelf lets them go.
 */
#include "loader/ts_joint.h"

#include "engine/system/print_debug.h"
#include "loader/ts_record_fields.h"

namespace loader {

std::shared_ptr<TSJoint> TSJoint::initWithDictionary(const Record& record,
                                                     std::shared_ptr<engine::Joint> physicJoint,
                                                     std::string type,
                                                     engine::DisplayObjectPtr spriteA,
                                                     engine::DisplayObjectPtr spriteB) {
  // Callers may pass on the result of a failed joint creation unchecked; it ends here as a null
  // wrapper.
  if (!physicJoint) {
    engine::print_debug::print_d("TSJoint: no physics joint for " + ts_text(record, "UniqueName"));
    return nullptr;
  }
  auto joint = std::make_shared<TSJoint>();
  joint->tsTag = ts_integer(record, "Tag");
  joint->tsUniqueName = ts_text(record, "UniqueName");
  joint->physicJoint = std::move(physicJoint);
  joint->type = std::move(type);
  joint->tsSpriteA = std::move(spriteA);
  joint->tsSpriteB = std::move(spriteB);
  return joint;
}

void TSJoint::removeSelf() {
  // The joint may already be gone from the world, hence the isRemoved test before removing it.
  if (type == "weld")
    engine::print_debug::print_d("TSJoint: weld joint " + tsUniqueName +
                                 " stays until one of its bodies goes");
  else if (physicJoint && !physicJoint->isRemoved())
    physicJoint->removeSelf();
  // Reached for weld joints too: only the wrapper's references go, while the weld itself keeps
  // holding the bodies. Tag, name and type remain readable.
  physicJoint.reset();
  tsSpriteA.reset();
  tsSpriteB.reset();
  customValues.clear();
}

std::any TSJoint::customValueForKey(const std::string& key) const {
  // Looking up with find keeps a query for an unknown key from adding an empty entry.
  auto it = customValues.find(key);
  return it == customValues.end() ? std::any() : it->second;
}

}  // namespace loader
