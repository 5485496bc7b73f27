#pragma once

#include <string>

namespace engine {

/// A named run of a frame set's frames, played over `time` ms per pass.
struct SpriteSequence {
  std::string name;
  int firstFrame = 1;  ///< 1-based frame of the set
  int frameCount = 1;
  double time = 1000;   ///< ms for one pass over all its frames
  int repetitions = 0;  ///< passes to play; 0 (or less) means endless
};

}  // namespace engine
