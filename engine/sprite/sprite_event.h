#pragma once

#include <string>

namespace engine {

enum class SpritePhase {
  Next,  ///< playing moved to another frame (also back to frame 1 for the next pass)
  End,   ///< the last pass is over; the sprite stays on the last frame
};

/// What a playing sprite tells its listeners.
struct SpriteEvent {
  SpritePhase phase;
  int frame;             ///< the current frame after the change, 1-based in the sequence
  std::string sequence;  ///< the name of the sequence playing
};

}  // namespace engine
