#pragma once

#include <memory>

#include "engine/display/display_object.h"
#include "engine/physics/joints.h"

namespace zumbo {

/// The anchor the ball image carries while the ball hangs on a surface or is stopped:
/// the pivot joint, the pin body it turns about, and what it is anchored to.
struct Anchor {
  std::shared_ptr<engine::PivotJoint> weld;
  engine::DisplayObjectPtr pinpoint;
  /// The body the ball stuck to; unset for a stop or a free ball.
  std::weak_ptr<engine::DisplayObject> other;
  /// The marker "stopy": the ball is held by the stop power-up.
  bool stopy = false;

  bool hasOther() const { return stopy || !other.expired(); }
  void clearOther() {
    other.reset();
    stopy = false;
  }
};

/// What the pin remembers: the body the ball was anchored to when it was made.
struct PinState {
  std::weak_ptr<engine::DisplayObject> other;
};

}  // namespace zumbo
