/*
 * Holds the loop tables for the first ten levels as compile-time data. Each mix is an array of
 * track rows, and the group array at the end ties a name to a view of those rows. The views point
 * into the arrays without copying them, so the arrays must stay at namespace scope. Start times
 * here are 0, 3840 or 7680 ms, and no row has a stop time, so a fade-out time has no stop moment
 * to end at.
 */
#pragma once

// The mixes of levels 1 to 10, "EASY DOES IT".
#include "game/music_mix.h"

namespace zumbo::loops::mixes {

namespace detail {

// Each row: filename, loop, volume, channel, start_time, stop_time, fade_in_time, fade_out_time.
inline constexpr MusicTrack kMusic01[] = {
    {"snd_drum_zu_slow_half.mp3", -1, 1, 24, 0, -1, 0, 0},
    {"snd_tema_zu_vibes_half.mp3", -0.8, 1, 25, 0, -1, 0, 0},  // not -1: it plays once
};
// The theme moves to channel 23 here; a channel only has to be unique within its own mix.
inline constexpr MusicTrack kMusic02[] = {
    {"snd_tema_zu_vibes_half.mp3", -1, 1, 23, 0, -1, 10, 10},
    {"snd_drum_zu_slow_half.mp3", -1, 0.7, 24, 0, -1, 10, 10},
};
// Row order isn't entry order: the theme is listed first but comes in last, 7680 ms after the drum
// and bass.
inline constexpr MusicTrack kMusic03[] = {
    {"snd_tema_zu_vibes_half.mp3", -1, 1, 25, 7680, -1, 0, 0},
    {"snd_drum_zu_slow_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_bass_zu_slow_half.mp3", -1, 1, 26, 0, -1, 10, 10},
};
// Guitar and vibes enter together at 7680, so they need separate channels, 25 and 27.
inline constexpr MusicTrack kMusic04[] = {
    {"snd_acoustic_guit1_half.mp3", -1, 0.7, 25, 7680, -1, 0, 0},
    {"snd_drum_zu_slow_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_bass_zu_slow_half.mp3", -1, 1, 26, 0, -1, 10, 10},
    {"snd_tema_zu_vibes_half.mp3", -1, 0.9, 27, 7680, -1, 10, 10},
};
// The four loops of the mix before, now all starting at 0, with bass and vibes each 0.1 lower.
inline constexpr MusicTrack kMusic05[] = {
    {"snd_acoustic_guit1_half.mp3", -1, 0.7, 25, 0, -1, 0, 0},
    {"snd_drum_zu_slow_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_bass_zu_slow_half.mp3", -1, 0.9, 26, 0, -1, 10, 10},
    {"snd_tema_zu_vibes_half.mp3", -1, 0.8, 27, 0, -1, 10, 10},
};
// Builds in three steps: guitar and drum at 0, bass at 3840, shaker at 7680.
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
// The fast drum and bass go together; the slow pair is used in the mixes before this one.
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
// Six tracks take channels 24 to 29 once each, so a seventh would need a channel outside that run.
inline constexpr MusicTrack kMusic10[] = {
    {"snd_pad_zu_strings_half.mp3", -1, 0.6, 29, 0, -1, 10, 10},
    {"snd_drum_zu_fast_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_bass_zu_fast_half.mp3", -1, 0.9, 26, 0, -1, 10, 10},
    {"snd_acoustic_guit2_half.mp3", -1, 0.7, 25, 3840, -1, 10, 10},
    {"snd_tema_zu_vibes_half.mp3", -1, 0.8, 27, 7680, -1, 10, 10},
    {"snd_perc_zu_shaker_half.mp3", -1, 0.5, 28, 7680, -1, 10, 10},
};

}  // namespace detail

// Position decides the level, not the name. Leaving out an entry would move every later level's
// music down by one, those of the following groups included.
inline constexpr MusicMix kGroup1[] = {
    {"music 01", detail::kMusic01}, {"music 02", detail::kMusic02}, {"music 03", detail::kMusic03},
    {"music 04", detail::kMusic04}, {"music 05", detail::kMusic05}, {"music 06", detail::kMusic06},
    {"music 07", detail::kMusic07}, {"music 08", detail::kMusic08}, {"music 09", detail::kMusic09},
    {"music 10", detail::kMusic10},
};

}  // namespace zumbo::loops::mixes
