#pragma once

#include <array>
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

namespace loops {

namespace detail {

// Each row: filename, loop, volume, channel, start_time, stop_time, fade_in_time, fade_out_time.
inline constexpr MusicTrack kMusic01[] = {
    {"snd_drum_zu_slow_half.mp3", -1, 1, 24, 0, -1, 0, 0},
    {"snd_tema_zu_vibes_half.mp3", -0.8, 1, 25, 0, -1, 0, 0},  // not -1: it plays once
};
inline constexpr MusicTrack kMusic02[] = {
    {"snd_tema_zu_vibes_half.mp3", -1, 1, 23, 0, -1, 10, 10},
    {"snd_drum_zu_slow_half.mp3", -1, 0.7, 24, 0, -1, 10, 10},
};
inline constexpr MusicTrack kMusic03[] = {
    {"snd_tema_zu_vibes_half.mp3", -1, 1, 25, 7680, -1, 0, 0},
    {"snd_drum_zu_slow_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_bass_zu_slow_half.mp3", -1, 1, 26, 0, -1, 10, 10},
};
inline constexpr MusicTrack kMusic04[] = {
    {"snd_acoustic_guit1_half.mp3", -1, 0.7, 25, 7680, -1, 0, 0},
    {"snd_drum_zu_slow_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_bass_zu_slow_half.mp3", -1, 1, 26, 0, -1, 10, 10},
    {"snd_tema_zu_vibes_half.mp3", -1, 0.9, 27, 7680, -1, 10, 10},
};
inline constexpr MusicTrack kMusic05[] = {
    {"snd_acoustic_guit1_half.mp3", -1, 0.7, 25, 0, -1, 0, 0},
    {"snd_drum_zu_slow_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_bass_zu_slow_half.mp3", -1, 0.9, 26, 0, -1, 10, 10},
    {"snd_tema_zu_vibes_half.mp3", -1, 0.8, 27, 0, -1, 10, 10},
};

inline constexpr MusicTrack kMusic06[] = {
    {"snd_acoustic_guit2_half.mp3", -1, 0.7, 25, 0, -1, 0, 0},
    {"snd_drum_zu_slow_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_bass_zu_slow_half.mp3", -1, 0.9, 26, 3840, -1, 10, 10},
    {"snd_perc_zu_shaker_half.mp3", -1, 0.6, 28, 7680, -1, 10, 10},
};
inline constexpr MusicTrack kMusic07[] = {
    {"snd_tema_zu_bells_half.mp3", -1, 0.8, 27, 0, -1, 0, 0},
    {"snd_drum_zu_slow_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_bass_zu_slow_half.mp3", -1, 0.9, 26, 0, -1, 10, 10},
    {"snd_acoustic_guit1_half.mp3", -1, 0.6, 25, 7680, -1, 10, 10},
};
inline constexpr MusicTrack kMusic08[] = {
    {"snd_pad_zu_strings_half.mp3", -1, 0.6, 29, 0, -1, 10, 10},
    {"snd_drum_zu_fast_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_bass_zu_fast_half.mp3", -1, 0.9, 26, 3840, -1, 10, 10},
    {"snd_tema_zu_vibes_half.mp3", -1, 0.8, 27, 7680, -1, 10, 10},
};
inline constexpr MusicTrack kMusic09[] = {
    {"snd_acoustic_guit1_half.mp3", -1, 0.7, 25, 0, -1, 0, 0},
    {"snd_drum_zu_fast_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_bass_zu_fast_half.mp3", -1, 0.9, 26, 0, -1, 10, 10},
    {"snd_tema_zu_bells_half.mp3", -1, 0.7, 27, 7680, -1, 10, 10},
    {"snd_perc_zu_shaker_half.mp3", -1, 0.5, 28, 7680, -1, 10, 10},
};
inline constexpr MusicTrack kMusic10[] = {
    {"snd_pad_zu_strings_half.mp3", -1, 0.6, 29, 0, -1, 10, 10},
    {"snd_drum_zu_fast_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_bass_zu_fast_half.mp3", -1, 0.9, 26, 0, -1, 10, 10},
    {"snd_acoustic_guit2_half.mp3", -1, 0.7, 25, 3840, -1, 10, 10},
    {"snd_tema_zu_vibes_half.mp3", -1, 0.8, 27, 7680, -1, 10, 10},
    {"snd_perc_zu_shaker_half.mp3", -1, 0.5, 28, 7680, -1, 10, 10},
};
inline constexpr MusicTrack kMusic11[] = {
    {"snd_tema_zu_bells_half.mp3", -1, 0.8, 27, 0, -1, 0, 0},
    {"snd_perc_zu_shaker_half.mp3", -1, 0.6, 28, 0, -1, 10, 10},
    {"snd_drum_zu_slow_half.mp3", -1, 1, 24, 3840, -1, 10, 10},
    {"snd_bass_zu_slow_half.mp3", -1, 0.9, 26, 3840, -1, 10, 10},
};

}  // namespace detail

/// The mixes, level 1 first.
inline constexpr std::array<MusicMix, 11> kMixes = {{
    {"music 01", detail::kMusic01},
    {"music 02", detail::kMusic02},
    {"music 03", detail::kMusic03},
    {"music 04", detail::kMusic04},
    {"music 05", detail::kMusic05},
    {"music 06", detail::kMusic06},
    {"music 07", detail::kMusic07},
    {"music 08", detail::kMusic08},
    {"music 09", detail::kMusic09},
    {"music 10", detail::kMusic10},
    {"music 11", detail::kMusic11},
}};

/// The mix of level n (from 1), or null when the level has none.
constexpr const MusicMix* mix(int level) {
  if (level < 1 || level > static_cast<int>(kMixes.size())) return nullptr;
  return &kMixes[static_cast<std::size_t>(level - 1)];
}

}  // namespace loops

}  // namespace zumbo
