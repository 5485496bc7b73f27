/*
 * Compares two sets of level records field by field, stopping at the first difference. The helpers
 * compare the optional geometry settings.
 */
#include "loader/ts_level_records.h"

namespace loader {

namespace {

// Exact comparison without tolerance, so even a rounding difference makes the records unequal.
bool samePoint(const engine::Point& a, const engine::Point& b) {
  return a.x == b.x && a.y == b.y;
}

bool sameRect(const Rect& a, const Rect& b) {
  return samePoint(a.origin, b.origin) && a.size.width == b.size.width &&
         a.size.height == b.size.height;
}

template <class T, class Same>
bool sameOptional(const std::optional<T>& a, const std::optional<T>& b, Same same) {
  // Two absent values are equal, and one absent value differs from any present one; past this line
  // both can be dereferenced.
  if (!a || !b) return a.has_value() == b.has_value();
  return same(*a, *b);
}

}  // namespace

bool TSLevelRecords::operator==(const TSLevelRecords& other) const {
  return TSSprites == other.TSSprites && TSAnims == other.TSAnims && TSBeziers == other.TSBeziers &&
         TSParallax == other.TSParallax && TSJoints == other.TSJoints &&
         TSWbInfo == other.TSWbInfo &&
         sameOptional(TSGravityInfo, other.TSGravityInfo, samePoint) &&
         sameOptional(TSGameWorldSize, other.TSGameWorldSize, sameRect);
}

}  // namespace loader
