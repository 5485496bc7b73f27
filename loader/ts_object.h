#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/display_object.h"

namespace loader {

class TSPathNode;
class TSParallaxNode;

/// What every display object the loader builds carries besides its display and physics
/// properties (sprites, boundary lines, bezier shapes), so that collision handlers can tell
/// objects apart by tag and name.
class TSObject {
 public:
  virtual ~TSObject() = default;

  int tsTag = 0;
  std::string tsUniqueName;
  /// The path movement of this object, or null.
  std::shared_ptr<TSPathNode> tsPathNode;
  /// Movements started before `tsPathNode`: a new movement does not stop the one the object
  /// had, both move it.
  std::vector<std::shared_ptr<TSPathNode>> tsEarlierPathNodes;

  /// Makes `node` the object's movement; the one it had goes on beside it.
  void addPathNode(std::shared_ptr<TSPathNode> node);
  /// Pauses or resumes every movement of the object.
  void setPathsPaused(bool paused);
  /// Ends every movement of the object; it stays where it is.
  void removePathNodes();
  /// The parallax node holding this object, or none.
  std::weak_ptr<TSParallaxNode> tsParallaxNode;
};

/// The loader's fields of a display object, or null for an object the loader did not build.
inline TSObject* ts_objectOf(engine::DisplayObject* object) {
  return dynamic_cast<TSObject*>(object);
}
inline const TSObject* ts_objectOf(const engine::DisplayObject* object) {
  return dynamic_cast<const TSObject*>(object);
}

}  // namespace loader
