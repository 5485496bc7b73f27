#pragma once

#include <optional>
#include <vector>

#include "engine/display/geometry.h"
#include "loader/ts_text_forms.h"
#include "loader/ts_value.h"

namespace loader {

/// What the reader takes from a level file: its record lists and scalar settings.
struct TSLevelRecords {
  std::vector<Record> TSSprites;               ///< sprite records, in file order
  std::vector<Record> TSAnims;                 ///< animation records, in file order
  std::vector<Record> TSBeziers;               ///< bezier records, in file order
  std::vector<Record> TSParallax;              ///< parallax records, in file order
  std::vector<Record> TSJoints;                ///< joint records, in file order
  std::vector<Record> TSWbInfo;                ///< the world-boundary record, when the file has one
  std::optional<engine::Point> TSGravityInfo;  ///< "Gravity" in the tool's axes
  std::optional<Rect> TSGameWorldSize;         ///< "GameWorld"

  /// The same records in the same order, the same gravity and game world.
  bool operator==(const TSLevelRecords& other) const;
};

}  // namespace loader
