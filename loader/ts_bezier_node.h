#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/group.h"
#include "engine/time/frame_listeners.h"
#include "loader/tessaro_settings.h"
#include "loader/ts_bezier_geometry.h"
#include "loader/ts_object.h"
#include "loader/ts_path_node.h"
#include "loader/ts_value.h"

namespace engine {
class PhysicsWorld;
}

namespace loader {

/// The display group of a bezier shape: it holds the drawn lines and carries the body, with
/// the node's tag and name so that collision handlers see it like a sprite.
class TSShapeGroup : public engine::Group, public TSObject {};

/// A shape drawn with the level tool: an outline of cubic curves or straight segments, filled
/// polygons, a body of segment or polygon fixtures, or instead of a body a path for sprites.
/// The shape group stays at the director group's origin, so file points are content points.
class TSBezierNode {
 public:
  /// Builds the node of a bezier record: draws it, gives it a body when `physics` is set and it
  /// is no path, computes its path points and puts the shape into the director group.
  static std::shared_ptr<TSBezierNode> initWithDictionary(const Record& record,
                                                          engine::PhysicsWorld* physics,
                                                          const TessaroSettings* config);
  /// Removes the shape group with its lines and body and drops the fields.
  void removeSelf();

  const std::string& uniqueName() const { return tsUniqueName; }
  /// A tag of the node's own; none until set (the file's tag stays in `tsTag`).
  void setTag(int t) { m_tag = t; }
  std::optional<int> tag() const { return m_tag; }

  /// Starts moving `sprite` along this node's path points; the node is not needed afterwards.
  TSPathNodePtr addSpriteOnPath(const engine::DisplayObjectPtr& sprite,
                                const TSPathMovement& movement, engine::FrameListeners& frames,
                                double nowMs) const;

  std::string tsUniqueName;
  int tsTag = 0;
  bool isVisible = false;
  bool isLine = true;
  bool isPath = false;
  bool isClosed = false;
  bool isTile = false;
  engine::Color color;
  engine::Color lineColor;
  double lineWidth = 1;
  std::vector<TSCurve> curves;
  /// The filled polygons, when the record has "TileVertices".
  std::optional<std::vector<std::vector<engine::Point>>> tileVertices;
  std::vector<engine::Point> pathPoints;
  std::shared_ptr<TSShapeGroup> shape;

 private:
  void readRecord(const Record& record);
  void initTileVerticesFromDictionary();
  void createLineShape(TSSegment segment, engine::Color colour, double width);
  void createShape(const std::vector<engine::Point>& polygon);
  void constructPhysicObjectFromDictionary(const Record& record, engine::PhysicsWorld& physics);

  std::optional<int> m_tag;
};

using TSBezierNodePtr = std::shared_ptr<TSBezierNode>;

}  // namespace loader
