/*
 * Holds the track tables for the third ten levels, with the longest build-ups among these groups:
 * some tracks wait until 11520 or 15360 ms. Start times are whole multiples of 3840, counted from
 * the making of the mixer and not from the previous track, so moving one entry leaves the others
 * where they are. Channels mostly follow the instrument, but the vibes and a guitar change channel
 * in some mixes, so check the whole mix before adding a row.
 */
#pragma once

// The mixes of levels 21 to 30, "IT'S GETTING HOT".
#include "game/music_mix.h"

namespace zumbo::loops::mixes {

namespace detail {

// Each row: filename, loop, volume, channel, start_time, stop_time, fade_in_time, fade_out_time.
inline constexpr MusicTrack kMusic21[] = {
    {"snd_pad_zu_strings_half.mp3", -1, 0.6, 29, 0, -1, 10, 10},
    {"snd_drum_zu_slow_half.mp3", -1, 0.9, 24, 0, -1, 10, 10},
    {"snd_tema_zu_vibes_half.mp3", -1, 0.8, 25, 3840, -1, 10, 10},
    {"snd_bass_zu_slow_half.mp3", -1, 0.9, 26, 7680, -1, 10, 10},
};
// Has no bells, vibes or strings; the guitar at 3840 is the only melodic layer over drum and bass.
inline constexpr MusicTrack kMusic22[] = {
    {"snd_drum_zu_fast_half.mp3", -1, 0.9, 24, 0, -1, 10, 10},
    {"snd_bass_zu_fast_half.mp3", -1, 0.9, 26, 0, -1, 10, 10},
    {"snd_acoustic_guit2_half.mp3", -1, 0.6, 25, 3840, -1, 10, 10},
    {"snd_perc_zu_shaker_half.mp3", -1, 0.5, 28, 7680, -1, 10, 10},
};
// The bells and drum carry the first 3840 ms alone, and the bass holds back until 7680.
inline constexpr MusicTrack kMusic23[] = {
    {"snd_tema_zu_bells_half.mp3", -1, 0.8, 27, 0, -1, 0, 0},
    {"snd_drum_zu_slow_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_pad_zu_strings_half.mp3", -1, 0.5, 29, 3840, -1, 10, 10},
    {"snd_bass_zu_slow_half.mp3", -1, 0.9, 26, 7680, -1, 10, 10},
};
inline constexpr MusicTrack kMusic24[] = {
    {"snd_pad_zu_strings_half.mp3", -1, 0.6, 29, 0, -1, 10, 10},
    {"snd_drum_zu_fast_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_bass_zu_fast_half.mp3", -1, 0.9, 26, 3840, -1, 10, 10},
    {"snd_tema_zu_bells_half.mp3", -1, 0.7, 27, 7680, -1, 10, 10},
};
// The vibes take channel 25, the guitar's usual one, so the guitar goes to 23; putting it back on
// 25 would make the two clash.
inline constexpr MusicTrack kMusic25[] = {
    {"snd_tema_zu_vibes_half.mp3", -1, 0.9, 25, 0, -1, 0, 0},
    {"snd_drum_zu_fast_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_bass_zu_fast_half.mp3", -1, 0.9, 26, 0, -1, 10, 10},
    {"snd_acoustic_guit1_half.mp3", -1, 0.6, 23, 3840, -1, 10, 10},
    {"snd_perc_zu_shaker_half.mp3", -1, 0.5, 28, 7680, -1, 10, 10},
};
// After the opening pair one track enters at each step: 3840, 7680 and 11520. The strings start at
// full level, with no fade-in.
inline constexpr MusicTrack kMusic26[] = {
    {"snd_pad_zu_strings_half.mp3", -1, 0.6, 29, 0, -1, 0, 0},
    {"snd_drum_zu_fast_half.mp3", -1, 0.9, 24, 0, -1, 10, 10},
    {"snd_bass_zu_fast_half.mp3", -1, 0.9, 26, 3840, -1, 10, 10},
    {"snd_tema_zu_bells_half.mp3", -1, 0.7, 27, 7680, -1, 10, 10},
    {"snd_perc_zu_shaker_half.mp3", -1, 0.5, 28, 11520, -1, 10, 10},
};
inline constexpr MusicTrack kMusic27[] = {
    {"snd_acoustic_guit2_half.mp3", -1, 0.7, 25, 0, -1, 0, 0},
    {"snd_drum_zu_slow_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_bass_zu_slow_half.mp3", -1, 0.9, 26, 3840, -1, 10, 10},
    {"snd_pad_zu_strings_half.mp3", -1, 0.5, 29, 7680, -1, 10, 10},
    {"snd_tema_zu_vibes_half.mp3", -1, 0.7, 27, 11520, -1, 10, 10},
};
// Nothing enters at 11520, so the same four tracks play from 7680 until the guitar joins at 15360.
inline constexpr MusicTrack kMusic28[] = {
    {"snd_tema_zu_vibes_half.mp3", -1, 0.8, 27, 0, -1, 0, 0},
    {"snd_drum_zu_fast_half.mp3", -1, 0.9, 24, 0, -1, 10, 10},
    {"snd_perc_zu_shaker_half.mp3", -1, 0.5, 28, 3840, -1, 10, 10},
    {"snd_bass_zu_fast_half.mp3", -1, 0.9, 26, 7680, -1, 10, 10},
    {"snd_acoustic_guit1_half.mp3", -1, 0.6, 25, 15360, -1, 10, 10},
};
// Uses every step: two tracks at 0, then one each at 3840, 7680, 11520 and 15360.
inline constexpr MusicTrack kMusic29[] = {
    {"snd_bass_zu_fast_half.mp3", -1, 0.9, 26, 0, -1, 0, 0},
    {"snd_drum_zu_fast_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_pad_zu_strings_half.mp3", -1, 0.6, 29, 3840, -1, 10, 10},
    {"snd_acoustic_guit2_half.mp3", -1, 0.6, 25, 7680, -1, 10, 10},
    {"snd_tema_zu_bells_half.mp3", -1, 0.7, 27, 11520, -1, 10, 10},
    {"snd_perc_zu_shaker_half.mp3", -1, 0.5, 28, 15360, -1, 10, 10},
};
// Seven tracks, the largest mix of the group. Bells and vibes both play, so the vibes use 23 while
// the bells keep 27; with the rest that fills channels 23 to 29. The last two tracks enter
// together at 15360.
inline constexpr MusicTrack kMusic30[] = {
    {"snd_pad_zu_strings_half.mp3", -1, 0.6, 29, 0, -1, 0, 0},
    {"snd_drum_zu_fast_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_bass_zu_fast_half.mp3", -1, 0.9, 26, 0, -1, 10, 10},
    {"snd_acoustic_guit1_half.mp3", -1, 0.6, 25, 3840, -1, 10, 10},
    {"snd_tema_zu_bells_half.mp3", -1, 0.7, 27, 7680, -1, 10, 10},
    {"snd_tema_zu_vibes_half.mp3", -1, 0.6, 23, 15360, -1, 10, 10},
    {"snd_perc_zu_shaker_half.mp3", -1, 0.5, 28, 15360, -1, 10, 10},
};

}  // namespace detail

// Level 25 reads position 24 of the joined table; twenty mixes come before this group, so that is
// entry 4 here, "music 25".
inline constexpr MusicMix kGroup3[] = {
    {"music 21", detail::kMusic21}, {"music 22", detail::kMusic22}, {"music 23", detail::kMusic23},
    {"music 24", detail::kMusic24}, {"music 25", detail::kMusic25}, {"music 26", detail::kMusic26},
    {"music 27", detail::kMusic27}, {"music 28", detail::kMusic28}, {"music 29", detail::kMusic29},
    {"music 30", detail::kMusic30},
};

}  // namespace zumbo::loops::mixes
