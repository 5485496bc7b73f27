#pragma once

#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/fixture_builder.h"
#include "loader/ts_text_forms.h"
#include "loader/ts_value.h"

namespace loader {

/// Density, friction and bounce of a record's body.
struct TSMaterial {
  double density = 1;
  double friction = 0.2;
  double restitution = 0;
};

/// The body kind of a record's type number: 1 kinematic, 2 dynamic, any other static.
engine::BodyKind ts_bodyKind(int type);
/// "Density", "Friction" and "Restitution" of a record.
TSMaterial ts_materialFromRecord(const Record& record);
/// "Category", "Mask" and "Group" of a record as a collision filter; numbers outside the bit
/// range wrap as the bits they stand for (a mask of −1 meets everything).
engine::CollisionFilter ts_filterFromRecord(const Record& record);
/// A fixture of `shape` with the material and filter.
engine::FixtureDef ts_fixture(engine::Shape shape, const TSMaterial& material,
                              const engine::CollisionFilter& filter);
/// One polygon fixture per point list of `fixtures`: points parsed from their texts, x times the
/// scale's width and y times its height, around the body's origin in content axes (y down).
std::vector<engine::FixtureDef> ts_polygonPointsFromStrings(const List& fixtures, Size scale,
                                                            const TSMaterial& material,
                                                            const engine::CollisionFilter& filter);

}  // namespace loader
