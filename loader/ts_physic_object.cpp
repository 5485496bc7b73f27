/*
 * Gives a sprite its physics body from its level record. Listed polygon fixtures take precedence,
 * and without them one box or circle is built from the record's size. The body is added to the
 * world first, and its motion flags and velocities are set on the result.
 */
#include <cmath>

#include "engine/physics/physics_world.h"
#include "loader/tessaro_loader.h"
#include "loader/ts_body_helpers.h"
#include "loader/ts_helpers.h"
#include "loader/ts_record_fields.h"

namespace loader {

namespace {

// A box or a circle from "Size", less half the border on each axis.
engine::FixtureDef boxOrCircle(const Record& record, Size scale, const TSMaterial& material,
                               const engine::CollisionFilter& filter) {
  Size size = ts_size(record, "Size");
  engine::Point border = ts_point(record, "ShapeBorder");
  // A width of 100 with a border of 4 gives 98, hence a circle radius of 49 at scale 1.
  double w = size.width - border.x / 2, h = size.height - border.y / 2;
  // Only an explicit false selects the box; an absent flag compares unequal to false and gives a
  // circle.
  if (record.truth("IsCircle") == false)
    return ts_fixture(engine::PolygonShape{ts_quadFromSize(w * scale.width, h * scale.height)},
                      material, filter);
  // The radius follows the width alone, and abs keeps it from going negative under a negative
  // scale.
  return ts_fixture(engine::CircleShape{std::abs(w / 2 * scale.width)}, material, filter);
}

void setBodyFlags(engine::Body& body, const Record& record) {
  body.setFixedRotation(ts_truth(record, "FixedRot"));
  body.setSensor(ts_truth(record, "IsSensor"));
  body.setBullet(ts_truth(record, "IsBullet"));
  // Sleeping is allowed unless the record says otherwise; the other flags default to off.
  body.setSleepingAllowed(ts_truth(record, "CanSleep", true));
  body.setLinearDamping(ts_number(record, "LinearDamping"));
  body.setAngularDamping(ts_number(record, "AngularDamping"));
  body.setLinearVelocity(ts_point(record, "LinearVelocity"));
  body.setAngularVelocity(ts_number(record, "AngularVelocity"));
}

}  // namespace

void TessaroLoader::createPhysicObject(TSSprite& sprite, const Record& record,
                                       engine::PhysicsWorld& physics) {
  int type = ts_integer(record, "Type");
  // Type 3 leaves the sprite without a body.
  if (type == 3) return;
  Size scale = ts_size(record, "Scale", {1, 1});
  TSMaterial material = ts_materialFromRecord(record);
  engine::CollisionFilter filter = ts_filterFromRecord(record);
  const List* shapes = record.list("ShapeFixtures");
  std::vector<engine::FixtureDef> fixtures =
      shapes && !shapes->empty() ? ts_polygonPointsFromStrings(*shapes, scale, material, filter)
                                 : std::vector{boxOrCircle(record, scale, material, filter)};
  auto body = physics.addBody(sprite.shared_from_this(), ts_bodyKind(type), fixtures);
  // The world may return no body, in which case there is nothing to configure.
  if (body) setBodyFlags(*body, record);
}

}  // namespace loader
