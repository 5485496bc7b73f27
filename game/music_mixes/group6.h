/*
 * Fixes ten track tables at compile time and gathers them in one list under their titles. Each
 * instrument keeps its own channel in every table: drums 24, guitars 25, bass 26, `tema` 27,
 * shaker 28 and strings 29. No table names a channel twice, so no two tracks of a mix claim the
 * same one; a track added to a table needs a channel still free there. Rows stand in order of
 * start time, and the start times are multiples of 3840, which is how the layers of a mix stay in
 * step.
 */
#pragma once

// The mixes of levels 51 to 60, "LET'S FINISH IT".
#include "game/music_mix.h"

namespace zumbo::loops::mixes {

namespace detail {

// Each row: filename, loop, volume, channel, start_time, stop_time, fade_in_time, fade_out_time.
inline constexpr MusicTrack kMusic51[] = {
    {"snd_drum_zu_fast_half.mp3", -1, 1, 24, 0, -1, 0, 0},
    {"snd_bass_zu_fast_half.mp3", -1, 0.9, 26, 0, -1, 10, 10},
    {"snd_tema_zu_vibes_half.mp3", -1, 0.8, 27, 3840, -1, 10, 10},
    {"snd_perc_zu_shaker_half.mp3", -1, 0.6, 28, 3840, -1, 10, 10},
    {"snd_pad_zu_strings_half.mp3", -1, 0.5, 29, 7680, -1, 10, 10},
};
// After the opening pair the layers enter one step apart: the guitar at 3840, the bells at 2 ×
// 3840 = 7680.
inline constexpr MusicTrack kMusic52[] = {
    {"snd_drum_zu_slow_half.mp3", -1, 1, 24, 0, -1, 0, 0},
    {"snd_bass_zu_slow_half.mp3", -1, 0.9, 26, 0, -1, 10, 10},
    {"snd_acoustic_guit2_half.mp3", -1, 0.7, 25, 3840, -1, 10, 10},
    {"snd_tema_zu_bells_half.mp3", -1, 0.7, 27, 7680, -1, 10, 10},
};
// The rhythm comes second here: strings and vibes open, drum and bass join together at 3840.
inline constexpr MusicTrack kMusic53[] = {
    {"snd_pad_zu_strings_half.mp3", -1, 0.6, 29, 0, -1, 10, 10},
    {"snd_tema_zu_vibes_half.mp3", -1, 0.8, 27, 0, -1, 0, 0},
    {"snd_drum_zu_fast_half.mp3", -1, 1, 24, 3840, -1, 10, 10},
    {"snd_bass_zu_fast_half.mp3", -1, 0.9, 26, 3840, -1, 10, 10},
    {"snd_perc_zu_shaker_half.mp3", -1, 0.5, 28, 7680, -1, 10, 10},
};
// Drum and bass are held back to the last step, 7680, and share it so that they enter as a pair.
inline constexpr MusicTrack kMusic54[] = {
    {"snd_acoustic_guit1_half.mp3", -1, 0.7, 25, 0, -1, 0, 0},
    {"snd_pad_zu_strings_half.mp3", -1, 0.6, 29, 0, -1, 10, 10},
    {"snd_tema_zu_bells_half.mp3", -1, 0.7, 27, 3840, -1, 10, 10},
    {"snd_drum_zu_slow_half.mp3", -1, 1, 24, 7680, -1, 10, 10},
    {"snd_bass_zu_slow_half.mp3", -1, 0.9, 26, 7680, -1, 10, 10},
};
// Uses all six channels, with three tracks at 0 and the strings last at 3 × 3840 = 11520.
inline constexpr MusicTrack kMusic55[] = {
    {"snd_tema_zu_bells_half.mp3", -1, 0.8, 27, 0, -1, 0, 0},
    {"snd_drum_zu_fast_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_bass_zu_fast_half.mp3", -1, 0.9, 26, 0, -1, 10, 10},
    {"snd_acoustic_guit2_half.mp3", -1, 0.6, 25, 3840, -1, 10, 10},
    {"snd_perc_zu_shaker_half.mp3", -1, 0.6, 28, 7680, -1, 10, 10},
    {"snd_pad_zu_strings_half.mp3", -1, 0.5, 29, 11520, -1, 10, 10},
};
// The one table in which every row fades, the opening ones too, and which sets a fast drum against
// a slow bass.
inline constexpr MusicTrack kMusic56[] = {
    {"snd_pad_zu_strings_half.mp3", -1, 0.6, 29, 0, -1, 10, 10},
    {"snd_drum_zu_fast_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_bass_zu_slow_half.mp3", -1, 0.9, 26, 3840, -1, 10, 10},
    {"snd_tema_zu_vibes_half.mp3", -1, 0.7, 27, 7680, -1, 10, 10},
};
// The one table without a `tema` track, so channel 27 stays unused.
inline constexpr MusicTrack kMusic57[] = {
    {"snd_bass_zu_slow_half.mp3", -1, 0.9, 26, 0, -1, 0, 0},
    {"snd_drum_zu_slow_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_acoustic_guit1_half.mp3", -1, 0.7, 25, 3840, -1, 10, 10},
    {"snd_perc_zu_shaker_half.mp3", -1, 0.5, 28, 7680, -1, 10, 10},
};
inline constexpr MusicTrack kMusic58[] = {
    {"snd_drum_zu_fast_half.mp3", -1, 1, 24, 0, -1, 0, 0},
    {"snd_bass_zu_fast_half.mp3", -1, 0.9, 26, 0, -1, 10, 10},
    {"snd_tema_zu_bells_half.mp3", -1, 0.7, 27, 3840, -1, 10, 10},
    {"snd_acoustic_guit2_half.mp3", -1, 0.6, 25, 7680, -1, 10, 10},
    {"snd_perc_zu_shaker_half.mp3", -1, 0.5, 28, 11520, -1, 10, 10},
};
// Same entry steps as `kMusic53`, but with the bells and the slow drum and bass.
inline constexpr MusicTrack kMusic59[] = {
    {"snd_tema_zu_bells_half.mp3", -1, 0.8, 27, 0, -1, 0, 0},
    {"snd_pad_zu_strings_half.mp3", -1, 0.5, 29, 0, -1, 10, 10},
    {"snd_drum_zu_slow_half.mp3", -1, 1, 24, 3840, -1, 10, 10},
    {"snd_bass_zu_slow_half.mp3", -1, 0.9, 26, 3840, -1, 10, 10},
    {"snd_perc_zu_shaker_half.mp3", -1, 0.5, 28, 7680, -1, 10, 10},
};
// All six channels again, as in `kMusic55`, but drum and bass wait until 3840.
inline constexpr MusicTrack kMusic60[] = {
    {"snd_tema_zu_vibes_half.mp3", -1, 0.8, 27, 0, -1, 0, 0},
    {"snd_pad_zu_strings_half.mp3", -1, 0.6, 29, 0, -1, 10, 10},
    {"snd_drum_zu_fast_half.mp3", -1, 1, 24, 3840, -1, 10, 10},
    {"snd_bass_zu_fast_half.mp3", -1, 0.9, 26, 3840, -1, 10, 10},
    {"snd_acoustic_guit1_half.mp3", -1, 0.6, 25, 7680, -1, 10, 10},
    {"snd_perc_zu_shaker_half.mp3", -1, 0.5, 28, 11520, -1, 10, 10},
};

}  // namespace detail

// Rows run in number order without gaps, so number n stands at index n - 51: "music 57" is at 6. A
// new row must pair a title with the table of the same number, since nothing here checks it.
inline constexpr MusicMix kGroup6[] = {
    {"music 51", detail::kMusic51}, {"music 52", detail::kMusic52}, {"music 53", detail::kMusic53},
    {"music 54", detail::kMusic54}, {"music 55", detail::kMusic55}, {"music 56", detail::kMusic56},
    {"music 57", detail::kMusic57}, {"music 58", detail::kMusic58}, {"music 59", detail::kMusic59},
    {"music 60", detail::kMusic60},
};

}  // namespace zumbo::loops::mixes
