#pragma once

#include "engine/system/listener_list.h"

namespace engine {

struct FrameEvent {
  double time;  ///< the clock's ms at this tick
};

/// Per-frame callbacks in registration order.
using FrameListeners = ListenerList<FrameEvent>;

}  // namespace engine
