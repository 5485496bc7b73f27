#pragma once

#include <span>
#include <string_view>

namespace zumbo {

/// One loop of a level's music.
struct MusicTrack {
  std::string_view filename;  ///< the loop's sound file
  double loop = -1;           ///< -1 repeats until stopped; any other value plays once
  double volume = 1;          ///< factor on the music volume when the track starts
  int channel = 23;           ///< 23 to 32; the tracks of one mix use different channels
  double start_time = 0;      ///< ms after the mixer is made
  double stop_time = -1;      ///< ms after the mixer is made; -1: never
  double fade_in_time = 0;    ///< ms
  double fade_out_time = 0;   ///< ms, ending at stop_time
};

/// The music of one level: loops that enter one after another.
struct MusicMix {
  std::string_view mix_name;  ///< for identification only
  std::span<const MusicTrack> traxxxs;
};

}  // namespace zumbo
