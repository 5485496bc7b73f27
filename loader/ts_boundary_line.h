#pragma once

#include "engine/display/shapes.h"
#include "loader/ts_object.h"

namespace loader {

/// An invisible, zero-length line at the origin carrying one world-boundary segment as its body.
class TSBoundaryLine : public engine::Line, public TSObject {
 public:
  TSBoundaryLine() : engine::Line({0, 0}, {0, 0}) { isVisible = false; }
};

}  // namespace loader
