/*
 * Holds the track tables for the fourth ten levels. Every mix follows the same three-step plan:
 * something plays at 0, more joins at 3840, and the last entry comes at 7680, after which the full
 * set loops until stopped. What varies is which instruments open and which wait. Each instrument
 * keeps its channel through the group, with bells and vibes sharing 27, so a mix here has one or
 * the other.
 */
#pragma once

// The mixes of levels 31 to 40, "UP AND DOWN".
#include "game/music_mix.h"

namespace zumbo::loops::mixes {

namespace detail {

// Each row: filename, loop, volume, channel, start_time, stop_time, fade_in_time, fade_out_time.
inline constexpr MusicTrack kMusic31[] = {
    {"snd_pad_zu_strings_half.mp3", -1, 0.6, 29, 0, -1, 10, 10},
    {"snd_bass_zu_slow_half.mp3", -1, 0.9, 26, 0, -1, 10, 10},
    {"snd_drum_zu_slow_half.mp3", -1, 1, 24, 3840, -1, 10, 10},
    {"snd_tema_zu_bells_half.mp3", -1, 0.7, 27, 7680, -1, 10, 10},
};
// Opens on vibes and strings without rhythm; the drum follows at 3840 and the bass at 7680.
inline constexpr MusicTrack kMusic32[] = {
    {"snd_tema_zu_vibes_half.mp3", -1, 0.8, 27, 0, -1, 0, 0},
    {"snd_pad_zu_strings_half.mp3", -1, 0.5, 29, 0, -1, 10, 10},
    {"snd_drum_zu_slow_half.mp3", -1, 1, 24, 3840, -1, 10, 10},
    {"snd_bass_zu_slow_half.mp3", -1, 0.9, 26, 7680, -1, 10, 10},
};
// No drum and no bass, so channels 24 and 26 stay free. One track enters per step, and the strings
// are set at 0.7, higher than elsewhere in this group, where they are 0.5 or 0.6.
inline constexpr MusicTrack kMusic33[] = {
    {"snd_pad_zu_strings_half.mp3", -1, 0.7, 29, 0, -1, 10, 10},
    {"snd_tema_zu_bells_half.mp3", -1, 0.6, 27, 3840, -1, 10, 10},
    {"snd_acoustic_guit2_half.mp3", -1, 0.6, 25, 7680, -1, 10, 10},
};
inline constexpr MusicTrack kMusic34[] = {
    {"snd_acoustic_guit1_half.mp3", -1, 0.7, 25, 0, -1, 0, 0},
    {"snd_drum_zu_fast_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_bass_zu_fast_half.mp3", -1, 0.9, 26, 3840, -1, 10, 10},
    {"snd_perc_zu_shaker_half.mp3", -1, 0.5, 28, 7680, -1, 10, 10},
};
// Three tracks open together, leaving guitar and strings for one later step each.
inline constexpr MusicTrack kMusic35[] = {
    {"snd_tema_zu_bells_half.mp3", -1, 0.8, 27, 0, -1, 0, 0},
    {"snd_drum_zu_fast_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_bass_zu_fast_half.mp3", -1, 0.9, 26, 0, -1, 10, 10},
    {"snd_acoustic_guit2_half.mp3", -1, 0.6, 25, 3840, -1, 10, 10},
    {"snd_pad_zu_strings_half.mp3", -1, 0.5, 29, 7680, -1, 10, 10},
};
// A zero fade-in lets the drum begin at full level, while the bass starting with it fades in over
// 10 ms.
inline constexpr MusicTrack kMusic36[] = {
    {"snd_drum_zu_slow_half.mp3", -1, 1, 24, 0, -1, 0, 0},
    {"snd_bass_zu_slow_half.mp3", -1, 0.9, 26, 0, -1, 10, 10},
    {"snd_acoustic_guit2_half.mp3", -1, 0.7, 25, 3840, -1, 10, 10},
    {"snd_perc_zu_shaker_half.mp3", -1, 0.5, 28, 7680, -1, 10, 10},
};
inline constexpr MusicTrack kMusic37[] = {
    {"snd_tema_zu_vibes_half.mp3", -1, 0.8, 27, 0, -1, 0, 0},
    {"snd_drum_zu_fast_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_bass_zu_fast_half.mp3", -1, 0.9, 26, 3840, -1, 10, 10},
    {"snd_pad_zu_strings_half.mp3", -1, 0.5, 29, 7680, -1, 10, 10},
};
// The bass leads at volume 1 with no fade-in; the other mixes of this group that have a bass keep
// it at 0.9.
inline constexpr MusicTrack kMusic38[] = {
    {"snd_bass_zu_slow_half.mp3", -1, 1, 26, 0, -1, 0, 0},
    {"snd_drum_zu_slow_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_tema_zu_bells_half.mp3", -1, 0.7, 27, 3840, -1, 10, 10},
    {"snd_pad_zu_strings_half.mp3", -1, 0.5, 29, 7680, -1, 10, 10},
};
inline constexpr MusicTrack kMusic39[] = {
    {"snd_pad_zu_strings_half.mp3", -1, 0.6, 29, 0, -1, 10, 10},
    {"snd_drum_zu_fast_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_bass_zu_fast_half.mp3", -1, 0.9, 26, 0, -1, 10, 10},
    {"snd_tema_zu_bells_half.mp3", -1, 0.7, 27, 3840, -1, 10, 10},
    {"snd_perc_zu_shaker_half.mp3", -1, 0.5, 28, 7680, -1, 10, 10},
};
// Six tracks on channels 24 to 29. Strings and shaker enter together at 7680, both at 0.5.
inline constexpr MusicTrack kMusic40[] = {
    {"snd_tema_zu_vibes_half.mp3", -1, 0.8, 27, 0, -1, 0, 0},
    {"snd_drum_zu_fast_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_bass_zu_fast_half.mp3", -1, 0.9, 26, 0, -1, 10, 10},
    {"snd_acoustic_guit1_half.mp3", -1, 0.7, 25, 3840, -1, 10, 10},
    {"snd_pad_zu_strings_half.mp3", -1, 0.5, 29, 7680, -1, 10, 10},
    {"snd_perc_zu_shaker_half.mp3", -1, 0.5, 28, 7680, -1, 10, 10},
};

}  // namespace detail

// The entries fill positions 30 to 39 of the joined table, so entry i serves level 31 + i; keep
// them in level order.
inline constexpr MusicMix kGroup4[] = {
    {"music 31", detail::kMusic31}, {"music 32", detail::kMusic32}, {"music 33", detail::kMusic33},
    {"music 34", detail::kMusic34}, {"music 35", detail::kMusic35}, {"music 36", detail::kMusic36},
    {"music 37", detail::kMusic37}, {"music 38", detail::kMusic38}, {"music 39", detail::kMusic39},
    {"music 40", detail::kMusic40},
};

}  // namespace zumbo::loops::mixes
