/*
 * Holds the track tables for the fifth ten levels. Each mix opens with two or three tracks, adds
 * one at 3840 and ends its build at 7680 with one or two more. Nearly all tracks fade in over 10
 * ms, which softens the entry without delaying it noticeably. The rows are plain constants: the
 * group array only refers to them, and the joined table copies the name and the view, not the
 * tracks.
 */
#pragma once

// The mixes of levels 41 to 50, "BOOBY TRAPS".
#include "game/music_mix.h"

namespace zumbo::loops::mixes {

namespace detail {

// Each row: filename, loop, volume, channel, start_time, stop_time, fade_in_time, fade_out_time.
// The traps creep in on the strings and the slow drum before the theme comes.
inline constexpr MusicTrack kMusic41[] = {
    {"snd_pad_zu_strings_half.mp3", -1, 0.7, 29, 0, -1, 10, 10},
    {"snd_drum_zu_slow_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_bass_zu_slow_half.mp3", -1, 0.9, 26, 3840, -1, 10, 10},
    {"snd_tema_zu_bells_half.mp3", -1, 0.7, 27, 7680, -1, 10, 10},
};
// Unlike the mix before, the bass is there from the start, so the guitar is the only entry at
// 3840.
inline constexpr MusicTrack kMusic42[] = {
    {"snd_pad_zu_strings_half.mp3", -1, 0.6, 29, 0, -1, 10, 10},
    {"snd_drum_zu_slow_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_bass_zu_slow_half.mp3", -1, 0.9, 26, 0, -1, 10, 10},
    {"snd_acoustic_guit2_half.mp3", -1, 0.7, 25, 3840, -1, 10, 10},
    {"snd_perc_zu_shaker_half.mp3", -1, 0.5, 28, 7680, -1, 10, 10},
};
// The shaker opens this mix at 0.6 instead of arriving last; the vibes take the final step.
inline constexpr MusicTrack kMusic43[] = {
    {"snd_perc_zu_shaker_half.mp3", -1, 0.6, 28, 0, -1, 10, 10},
    {"snd_drum_zu_fast_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_bass_zu_fast_half.mp3", -1, 0.9, 26, 3840, -1, 10, 10},
    {"snd_tema_zu_vibes_half.mp3", -1, 0.7, 27, 7680, -1, 10, 10},
};
inline constexpr MusicTrack kMusic44[] = {
    {"snd_tema_zu_vibes_half.mp3", -1, 0.8, 27, 0, -1, 10, 10},
    {"snd_drum_zu_fast_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_bass_zu_fast_half.mp3", -1, 0.9, 26, 3840, -1, 10, 10},
    {"snd_pad_zu_strings_half.mp3", -1, 0.5, 29, 7680, -1, 10, 10},
};
// Guitar, drum and bass open together, then the bells and the shaker take one step each.
inline constexpr MusicTrack kMusic45[] = {
    {"snd_acoustic_guit1_half.mp3", -1, 0.7, 25, 0, -1, 10, 10},
    {"snd_drum_zu_fast_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_bass_zu_fast_half.mp3", -1, 0.9, 26, 0, -1, 10, 10},
    {"snd_tema_zu_bells_half.mp3", -1, 0.7, 27, 3840, -1, 10, 10},
    {"snd_perc_zu_shaker_half.mp3", -1, 0.5, 28, 7680, -1, 10, 10},
};

// Drum and bass run alone for 3840 ms, and no bells, vibes or strings follow; the guitar at 7680
// is the only melodic track.
inline constexpr MusicTrack kMusic46[] = {
    {"snd_drum_zu_fast_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_bass_zu_fast_half.mp3", -1, 0.9, 26, 0, -1, 10, 10},
    {"snd_perc_zu_shaker_half.mp3", -1, 0.5, 28, 3840, -1, 10, 10},
    {"snd_acoustic_guit2_half.mp3", -1, 0.7, 25, 7680, -1, 10, 10},
};
// Pairs the slow drum with the fast bass, where most mixes take both from the same speed.
inline constexpr MusicTrack kMusic47[] = {
    {"snd_pad_zu_strings_half.mp3", -1, 0.6, 29, 0, -1, 10, 10},
    {"snd_drum_zu_slow_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_bass_zu_fast_half.mp3", -1, 0.9, 26, 3840, -1, 10, 10},
    {"snd_tema_zu_bells_half.mp3", -1, 0.7, 27, 7680, -1, 10, 10},
};
// The vibes start at full level with no fade-in, unlike the opening tracks of the mixes before it
// in this group.
inline constexpr MusicTrack kMusic48[] = {
    {"snd_tema_zu_vibes_half.mp3", -1, 0.8, 27, 0, -1, 0, 0},
    {"snd_drum_zu_fast_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_bass_zu_fast_half.mp3", -1, 0.9, 26, 3840, -1, 10, 10},
    {"snd_perc_zu_shaker_half.mp3", -1, 0.6, 28, 7680, -1, 10, 10},
};
// The reverse pairing, fast drum with slow bass. Vibes and shaker enter together at 7680, on
// channels 27 and 28.
inline constexpr MusicTrack kMusic49[] = {
    {"snd_acoustic_guit1_half.mp3", -1, 0.7, 25, 0, -1, 0, 0},
    {"snd_drum_zu_fast_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_bass_zu_slow_half.mp3", -1, 0.9, 26, 3840, -1, 10, 10},
    {"snd_tema_zu_vibes_half.mp3", -1, 0.8, 27, 7680, -1, 10, 10},
    {"snd_perc_zu_shaker_half.mp3", -1, 0.5, 28, 7680, -1, 10, 10},
};
// The fullest mix of the group: three tracks at 0, the guitar at 3840, then bells and shaker at
// 7680, which uses each of channels 24 to 29 once.
inline constexpr MusicTrack kMusic50[] = {
    {"snd_pad_zu_strings_half.mp3", -1, 0.6, 29, 0, -1, 10, 10},
    {"snd_drum_zu_fast_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_bass_zu_fast_half.mp3", -1, 0.9, 26, 0, -1, 10, 10},
    {"snd_acoustic_guit1_half.mp3", -1, 0.6, 25, 3840, -1, 10, 10},
    {"snd_tema_zu_bells_half.mp3", -1, 0.7, 27, 7680, -1, 10, 10},
    {"snd_perc_zu_shaker_half.mp3", -1, 0.5, 28, 7680, -1, 10, 10},
};

}  // namespace detail

// These entries take positions 40 to 49 of the joined table. The next group starts right after
// them, so the count here must stay at ten for its levels to keep their music.
inline constexpr MusicMix kGroup5[] = {
    {"music 41", detail::kMusic41}, {"music 42", detail::kMusic42}, {"music 43", detail::kMusic43},
    {"music 44", detail::kMusic44}, {"music 45", detail::kMusic45}, {"music 46", detail::kMusic46},
    {"music 47", detail::kMusic47}, {"music 48", detail::kMusic48}, {"music 49", detail::kMusic49},
    {"music 50", detail::kMusic50},
};

}  // namespace zumbo::loops::mixes
