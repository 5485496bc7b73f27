/*
 * Turns the body settings of a level record into engine values. Material and filter are read from
 * the record once and ts_fixture copies them into each fixture definition, so the fixtures of one
 * body share them. ts_polygonPointsFromStrings builds its polygons through ts_fixture too.
 */
#include "loader/ts_body_helpers.h"

#include "loader/ts_helpers.h"
#include "loader/ts_record_fields.h"

namespace loader {

engine::BodyKind ts_bodyKind(int type) {
  if (type == 1) return engine::BodyKind::Kinematic;
  if (type == 2) return engine::BodyKind::Dynamic;
  return engine::BodyKind::Static;
}

TSMaterial ts_materialFromRecord(const Record& record) {
  // A default-constructed TSMaterial supplies the values for absent keys, so the defaults live in
  // the struct alone.
  TSMaterial fallback;
  return {ts_number(record, "Density", fallback.density),
          ts_number(record, "Friction", fallback.friction),
          ts_number(record, "Restitution", fallback.restitution)};
}

// The casts keep the low sixteen bits: a "Category" of 65537 becomes 1, and a "Group" of 65535
// becomes −1 because that field is signed.
engine::CollisionFilter ts_filterFromRecord(const Record& record) {
  engine::CollisionFilter fallback;
  return {static_cast<std::uint16_t>(ts_integer(record, "Category", fallback.categoryBits)),
          static_cast<std::uint16_t>(ts_integer(record, "Mask", fallback.maskBits)),
          static_cast<std::int16_t>(ts_integer(record, "Group", fallback.groupIndex))};
}

engine::FixtureDef ts_fixture(engine::Shape shape, const TSMaterial& material,
                              const engine::CollisionFilter& filter) {
  engine::FixtureDef def(std::move(shape));
  def.density = material.density;
  def.friction = material.friction;
  def.bounce = material.restitution;
  def.filter = filter;
  return def;
}

std::vector<engine::FixtureDef> ts_polygonPointsFromStrings(const List& fixtures, Size scale,
                                                            const TSMaterial& material,
                                                            const engine::CollisionFilter& filter) {
  std::vector<engine::FixtureDef> defs;
  for (const Value& polygon : fixtures) {
    engine::PolygonShape shape;
    if (const List* points = polygon.list())
      for (const Value& text : *points) {
        // A text that gives no point is left out, not read as the origin, which would add a false
        // corner. With scale 2 × 0.5 the point (10, −4) is stored as 20, −2.
        auto p = text.text() ? ts_pointFromString(*text.text()) : std::nullopt;
        if (!p) continue;
        shape.points.push_back(p->x * scale.width);
        shape.points.push_back(p->y * scale.height);
      }
    defs.push_back(ts_fixture(std::move(shape), material, filter));
  }
  return defs;
}

}  // namespace loader
