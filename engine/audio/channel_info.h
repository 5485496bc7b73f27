#pragma once

#include <string>

#include "engine/audio/sound.h"

namespace engine {

/// Read from the mixer: a sound played once is Stopped when it has run out.
enum class ChannelState { Stopped, Playing, Paused };

/// What a channel last played and how it stands now, as the engine keeps it: what tests and
/// debugging read.
struct ChannelInfo {
  Sound sound;           ///< the handle last played; empty before the first play
  std::string name;      ///< the name that sound was loaded by
  bool stream = false;   ///< it was a stream, played by the one stream player
  bool forever = false;  ///< it repeats without end
  int fadeInMs = 0;      ///< fade-in of the last play
  int fadeOutMs = 0;     ///< the last fade-out asked for since that play; 0 for none
  double volume = 1;     ///< the channel's volume, 0..1; kept across plays
  int plays = 0;         ///< how many plays the channel has started, to tell a new play apart
  ChannelState state = ChannelState::Stopped;
};

}  // namespace engine
