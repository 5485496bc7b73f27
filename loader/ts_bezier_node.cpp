/*
 * Builds a bezier object from its record: a group of drawn lines, an optional physics body and the
 * points of a path. The fields are read first, since drawing, body and path all work from the same
 * curves and tile polygons. The group comes next, because lines are inserted into it and the body
 * is attached to it. Sprites can later be put on the finished path through addSpriteOnPath.
 */
#include "loader/ts_bezier_node.h"

#include "engine/display/shapes.h"
#include "engine/physics/physics_world.h"
#include "loader/ts_body_helpers.h"
#include "loader/ts_record_fields.h"

namespace loader {

using engine::Point;

namespace {

// Drawing uses the colour's red, green and blue at full opacity; the file's alpha is not used.
engine::Color opaque(engine::Color c) {
  c.a = 1;
  return c;
}

std::vector<TSCurve> curvesOf(const Record& record) {
  std::vector<TSCurve> curves;
  for (const Record* c : ts_records(record, "Curves"))
    curves.push_back({ts_point(*c, "StartPoint"), ts_point(*c, "StartControlPoint"),
                      ts_point(*c, "EndControlPoint"), ts_point(*c, "EndPoint")});
  return curves;
}

// An absent list and an empty one are kept apart: with an empty list the body gets no fixtures,
// whereas without a list it is built from the outline. Entries that are not text are skipped, and
// text that cannot be parsed becomes a default Point.
std::optional<std::vector<std::vector<Point>>> tilesOf(const Record& record) {
  const List* tiles = record.list("TileVertices");
  if (!tiles) return std::nullopt;
  std::vector<std::vector<Point>> polygons;
  for (const Value& tile : *tiles) {
    std::vector<Point> polygon;
    if (const List* points = tile.list())
      for (const Value& p : *points)
        if (p.text()) polygon.push_back(ts_pointFromString(*p.text()).value_or(Point{}));
    polygons.push_back(std::move(polygon));
  }
  return polygons;
}

}  // namespace

std::shared_ptr<TSBezierNode> TSBezierNode::initWithDictionary(const Record& record,
                                                               engine::PhysicsWorld* physics,
                                                               const TessaroSettings* config) {
  auto node = std::make_shared<TSBezierNode>();
  node->readRecord(record);
  // The group must exist before the tiles are drawn and the body is made, as both use it without a
  // null test.
  node->shape = std::make_shared<TSShapeGroup>();
  node->shape->tsTag = node->tsTag;
  node->initTileVerticesFromDictionary();
  if (physics) node->constructPhysicObjectFromDictionary(record, *physics);
  // Only an explicit false leaves the path points empty.
  if (record.truth("IsPath") != false)
    node->pathPoints = constructPathPoints(node->curves, node->isLine);
  if (config) ts_addToDirectorGroup(*config, node->shape);
  return node;
}

void TSBezierNode::readRecord(const Record& record) {
  tsUniqueName = ts_text(record, "UniqueName");
  tsTag = ts_integer(record, "Tag");
  isVisible = ts_truth(record, "IsDrawable");
  // Anything but an explicit false draws straight segments.
  isLine = record.truth("IsSimpleLine") != false;
  isPath = ts_truth(record, "IsPath");
  isClosed = ts_truth(record, "IsClosed");
  isTile = ts_truth(record, "IsTile");
  color = ts_color(record, "Color");
  lineColor = ts_color(record, "LineColor");
  lineWidth = ts_number(record, "LineWidth", 1);
  curves = curvesOf(record);
  tileVertices = tilesOf(record);
}

// The group is taken out of the display before the node lets go of it. A second call is harmless
// because the pointer is then null, and paths requested afterwards get no points.
void TSBezierNode::removeSelf() {
  if (shape) shape->removeSelf();
  shape.reset();
  curves.clear();
  tileVertices.reset();
  pathPoints.clear();
}

TSPathNodePtr TSBezierNode::addSpriteOnPath(const engine::DisplayObjectPtr& sprite,
                                            const TSPathMovement& movement,
                                            engine::FrameListeners& frames, double nowMs) const {
  auto node = TSPathNode::initWithPoints(frames, nowMs, pathPoints, tsUniqueName);
  node->setStartAtEndPoint(movement.startAtEndPoint);
  node->setSprite(sprite);
  // The sprite's rotation at the moment it is added is kept as the starting angle; without a
  // sprite it is 0.
  node->initialAngle = sprite ? sprite->rotation : 0;
  node->setSpeed(movement.speed);
  node->restartOtherEnd = movement.restartOtherEnd;
  node->isCyclic = movement.isCyclic;
  node->axisOrientation = movement.axisOrientation;
  node->flipX = movement.flipX;
  node->flipY = movement.flipY;
  node->isLine = isLine;
  return node;
}

void TSBezierNode::initTileVerticesFromDictionary() {
  // Visibility governs the outline alone: tile polygons are filled even when the bezier is not
  // drawable. The outline is inserted before the fill.
  if (isVisible)
    for (TSSegment segment : outlineSegments(curves, isLine))
      createLineShape(segment, lineColor, lineWidth);
  if (tileVertices)
    for (const auto& polygon : *tileVertices) createShape(polygon);
}

void TSBezierNode::createLineShape(TSSegment segment, engine::Color colour, double width) {
  auto line = std::make_shared<engine::Line>(segment.first, segment.second);
  line->color = opaque(colour);
  line->width = width;
  shape->insert(line);
}

void TSBezierNode::createShape(const std::vector<Point>& polygon) {
  // Fill rows lie one unit apart, so lines of width 1 cover the area without gaps. A square 10
  // units high takes ten of them.
  for (TSSegment scanline : scanlineFill(polygon)) createLineShape(scanline, color, 1);
}

void TSBezierNode::constructPhysicObjectFromDictionary(const Record& record,
                                                       engine::PhysicsWorld& physics) {
  int type = ts_integer(record, "PhysicType");
  // Paths and type 3 get no body at all, so their group stays a plain display object.
  if (isPath || type == 3) return;
  TSMaterial material = ts_materialFromRecord(record);
  engine::CollisionFilter filter = ts_filterFromRecord(record);
  std::vector<engine::FixtureDef> fixtures;
  // Tiles take precedence over the outline. Each polygon becomes one fixture; otherwise each
  // outline piece does, so two cubic curves make 50 segment fixtures.
  if (tileVertices) {
    for (const auto& polygon : *tileVertices) {
      // This local shape hides the member of the same name inside the loop; the group is meant
      // again after it.
      engine::PolygonShape shape;
      // Coordinates are stored flat, x then y: (0, 0), (4, 0), (4, 3) become 0, 0, 4, 0, 4, 3.
      for (Point p : polygon) shape.points.insert(shape.points.end(), {p.x, p.y});
      fixtures.push_back(ts_fixture(std::move(shape), material, filter));
    }
  } else {
    for (TSSegment s : outlineSegments(curves, isLine))
      fixtures.push_back(ts_fixture(engine::SegmentShape{s.first, s.second}, material, filter));
  }
  shape->tsUniqueName = tsUniqueName;
  auto body = physics.addBody(shape, ts_bodyKind(type), fixtures);
  // Without a body the node remains usable for drawing and paths; only the settings below are
  // skipped.
  if (!body) return;
  body->setFixedRotation(false);
  body->setSensor(ts_truth(record, "IsSenzor"));
}

}  // namespace loader
