#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>

#include "engine/display/display_object.h"
#include "engine/physics/joints.h"
#include "loader/ts_value.h"

namespace loader {

/// A physics joint of the level file with its tag, name, kind and the two sprites it joins.
class TSJoint {
 public:
  /// The wrapper of a joint made from `record`; null, with a trace, without a joint.
  static std::shared_ptr<TSJoint> initWithDictionary(const Record& record,
                                                     std::shared_ptr<engine::Joint> physicJoint,
                                                     std::string type,
                                                     engine::DisplayObjectPtr spriteA,
                                                     engine::DisplayObjectPtr spriteB);
  /// Removes the physics joint, except a weld joint, which goes with its bodies; drops fields.
  void removeSelf();

  int tag() const { return tsTag; }
  /// Stores the caller's own value under `key` (the value comes first).
  void setCustomValue(std::any value, const std::string& key) {
    customValues[key] = std::move(value);
  }
  /// The value stored under `key`, or an empty value.
  std::any customValueForKey(const std::string& key) const;

  int tsTag = 0;
  std::string tsUniqueName;
  std::shared_ptr<engine::Joint> physicJoint;
  std::string type;  ///< "distance", "pivot", "piston", "pulley", "wheel", "weld" or "friction"
  engine::DisplayObjectPtr tsSpriteA;
  engine::DisplayObjectPtr tsSpriteB;
  std::map<std::string, std::any> customValues;
};

using TSJointPtr = std::shared_ptr<TSJoint>;

}  // namespace loader
