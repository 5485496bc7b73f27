/*
 * Turns the level's single boundary record into four static edge lines and applies the level's
 * gravity to the physics world. hasPhysicBoundaries guards both the rectangle getter and the line
 * builder, so they read the record list only after it is known to hold exactly one entry. Missing
 * level data leads to a debug trace and an empty result, or leaves the world's gravity as it was.
 */
#include "engine/physics/physics_world.h"
#include "engine/system/print_debug.h"
#include "loader/tessaro_loader.h"
#include "loader/ts_body_helpers.h"
#include "loader/ts_boundary_line.h"
#include "loader/ts_record_fields.h"

namespace loader {

namespace {

using engine::Point;
using engine::print_debug::print_d;

struct BoundarySide {
  const char* uniqueName;
  const char* tagKey;
  Point first;
  Point second;
};

}  // namespace

bool TessaroLoader::hasPhysicBoundaries() const {
  // Several records count as no boundaries, just like none.
  if (m_records.TSWbInfo.size() != 1) return false;
  // An absent or unparsable rectangle reads as empty and so fails the test below; one zero side is
  // enough.
  Rect rect = ts_rect(m_records.TSWbInfo.front(), "WBRect");
  return rect.size.width != 0 && rect.size.height != 0;
}

std::optional<Rect> TessaroLoader::getPhysicBoundariesRect() const {
  if (!hasPhysicBoundaries()) {
    print_d("TessaroLoader: the level has no physic boundaries");
    return std::nullopt;
  }
  return ts_rect(m_records.TSWbInfo.front(), "WBRect");
}

std::vector<engine::DisplayObjectPtr> TessaroLoader::createPhysicBoundaries(
    engine::PhysicsWorld& physics) {
  if (!hasPhysicBoundaries()) {
    print_d("TessaroLoader: the level has no physic boundaries to create");
    return {};
  }
  const Record& info = m_records.TSWbInfo.front();
  Rect r = ts_rect(info, "WBRect");
  double x = r.origin.x, y = r.origin.y, w = r.size.width, h = r.size.height;
  // With y growing downwards, origin (0, 0) and size 480 by 320 put the bottom side from (0, 320)
  // to (480, 320).
  const BoundarySide sides[] = {
      {"TS_PHYSIC_BOUNDARIES_TOP", "TagTop", {x, y}, {x + w, y}},
      {"TS_PHYSIC_BOUNDARIES_LEFT", "TagLeft", {x, y}, {x, y + h}},
      {"TS_PHYSIC_BOUNDARIES_RIGHT", "TagRight", {x + w, y}, {x + w, y + h}},
      {"TS_PHYSIC_BOUNDARIES_BOTTOM", "TagBottom", {x, y + h}, {x + w, y + h}},
  };
  // All four sides share one material and one filter; their tags are read separately.
  TSMaterial material = ts_materialFromRecord(info);
  engine::CollisionFilter filter = ts_filterFromRecord(info);
  std::vector<engine::DisplayObjectPtr> lines;
  for (const BoundarySide& side : sides) {
    auto line = std::make_shared<TSBoundaryLine>();
    line->tsTag = ts_integer(info, side.tagKey);
    line->tsUniqueName = side.uniqueName;
    hold(line, line->tsUniqueName);
    addToDirectorGroup(line);
    physics.addBody(line, engine::BodyKind::Static,
                    {ts_fixture(engine::SegmentShape{side.first, side.second}, material, filter)});
    lines.push_back(line);
  }
  return lines;
}

void TessaroLoader::setGravity(engine::PhysicsWorld& physics) const {
  if (!m_records.TSGravityInfo) {
    print_d("TessaroLoader: the level has no gravity");
    return;
  }
  Point g = *m_records.TSGravityInfo;
  // Zero gravity is only reported; it is still applied below.
  if (g.x == 0 && g.y == 0) print_d("TessaroLoader: warning, the level's gravity is zero");
  // The tool's y axis points up, the world's down.
  physics.setGravity({g.x, -g.y});
}

bool TessaroLoader::isGravityZero() const {
  // Absent gravity counts as zero here, although setGravity then leaves the world unchanged.
  if (!m_records.TSGravityInfo) {
    print_d("TessaroLoader: the level has no gravity; taken as zero");
    return true;
  }
  return m_records.TSGravityInfo->x == 0 && m_records.TSGravityInfo->y == 0;
}

std::optional<Rect> TessaroLoader::getGameWorldRect() const {
  if (!m_records.TSGameWorldSize) print_d("TessaroLoader: the level has no game world");
  return m_records.TSGameWorldSize;
}

}  // namespace loader
