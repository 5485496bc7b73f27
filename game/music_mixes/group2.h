/*
 * Holds the track tables for the second ten levels, which follow the first group when the groups
 * are joined. Every mix has three to six looping tracks, and the layering comes from start times
 * alone: a track is silent until its start and then repeats until stopped. Each kind of instrument
 * keeps one channel throughout: drum 24, guitar 25, bass 26, bells or vibes 27, shaker 28 and
 * strings 29. A mix with both bells and vibes would therefore need another channel for one of
 * them.
 */
#pragma once

// The mixes of levels 11 to 20, "SPRING LOVE".
#include "game/music_mix.h"

namespace zumbo::loops::mixes {

namespace detail {

// Each row: filename, loop, volume, channel, start_time, stop_time, fade_in_time, fade_out_time.
inline constexpr MusicTrack kMusic11[] = {
    {"snd_tema_zu_bells_half.mp3", -1, 0.8, 27, 0, -1, 0, 0},
    {"snd_perc_zu_shaker_half.mp3", -1, 0.6, 28, 0, -1, 10, 10},
    {"snd_drum_zu_slow_half.mp3", -1, 1, 24, 3840, -1, 10, 10},
    {"snd_bass_zu_slow_half.mp3", -1, 0.9, 26, 3840, -1, 10, 10},
};
// Same entry plan as the mix before, with vibes for bells and the fast drum and bass: two tracks
// at 0, two more at 3840, then no further change.
inline constexpr MusicTrack kMusic12[] = {
    {"snd_tema_zu_vibes_half.mp3", -1, 0.8, 27, 0, -1, 0, 0},
    {"snd_perc_zu_shaker_half.mp3", -1, 0.6, 28, 0, -1, 10, 10},
    {"snd_drum_zu_fast_half.mp3", -1, 1, 24, 3840, -1, 10, 10},
    {"snd_bass_zu_fast_half.mp3", -1, 0.9, 26, 3840, -1, 10, 10},
};
// The bass waits one step after the drum, and the bells one more, at 7680.
inline constexpr MusicTrack kMusic13[] = {
    {"snd_acoustic_guit2_half.mp3", -1, 0.7, 25, 0, -1, 0, 0},
    {"snd_drum_zu_slow_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_bass_zu_slow_half.mp3", -1, 0.9, 26, 3840, -1, 10, 10},
    {"snd_tema_zu_bells_half.mp3", -1, 0.7, 27, 7680, -1, 10, 10},
};
inline constexpr MusicTrack kMusic14[] = {
    {"snd_pad_zu_strings_half.mp3", -1, 0.6, 29, 0, -1, 10, 10},
    {"snd_drum_zu_fast_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_bass_zu_fast_half.mp3", -1, 0.9, 26, 3840, -1, 10, 10},
    {"snd_tema_zu_bells_half.mp3", -1, 0.7, 27, 7680, -1, 10, 10},
    {"snd_perc_zu_shaker_half.mp3", -1, 0.5, 28, 7680, -1, 10, 10},
};
// Drum, bass and guitar are there from the start; the strings slip in at 3840 at half volume,
// under the vibes that follow.
inline constexpr MusicTrack kMusic15[] = {
    {"snd_acoustic_guit1_half.mp3", -1, 0.7, 25, 0, -1, 0, 0},
    {"snd_drum_zu_fast_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_bass_zu_fast_half.mp3", -1, 0.9, 26, 0, -1, 10, 10},
    {"snd_pad_zu_strings_half.mp3", -1, 0.5, 29, 3840, -1, 10, 10},
    {"snd_tema_zu_vibes_half.mp3", -1, 0.8, 27, 7680, -1, 10, 10},
};
// Here the bass comes last, so the drum plays without it for the first 7680 ms.
inline constexpr MusicTrack kMusic16[] = {
    {"snd_pad_zu_strings_half.mp3", -1, 0.6, 29, 0, -1, 10, 10},
    {"snd_drum_zu_slow_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_tema_zu_bells_half.mp3", -1, 0.7, 27, 3840, -1, 10, 10},
    {"snd_bass_zu_slow_half.mp3", -1, 0.9, 26, 7680, -1, 10, 10},
};
// The smallest mix of the group, complete from 3840 ms on.
inline constexpr MusicTrack kMusic17[] = {
    {"snd_drum_zu_fast_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_bass_zu_fast_half.mp3", -1, 0.9, 26, 0, -1, 10, 10},
    {"snd_acoustic_guit2_half.mp3", -1, 0.7, 25, 3840, -1, 10, 10},
};
// This mix has no bass, so channel 26 stays unused.
inline constexpr MusicTrack kMusic18[] = {
    {"snd_tema_zu_vibes_half.mp3", -1, 0.8, 27, 0, -1, 0, 0},
    {"snd_pad_zu_strings_half.mp3", -1, 0.5, 29, 0, -1, 10, 10},
    {"snd_drum_zu_slow_half.mp3", -1, 1, 24, 3840, -1, 10, 10},
    {"snd_perc_zu_shaker_half.mp3", -1, 0.5, 28, 7680, -1, 10, 10},
};
inline constexpr MusicTrack kMusic19[] = {
    {"snd_acoustic_guit1_half.mp3", -1, 0.7, 25, 0, -1, 0, 0},
    {"snd_drum_zu_fast_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_bass_zu_fast_half.mp3", -1, 0.9, 26, 3840, -1, 10, 10},
    {"snd_tema_zu_bells_half.mp3", -1, 0.6, 27, 7680, -1, 10, 10},
};
// The longest build of the group: three tracks at 0, then one more at 3840, 7680 and 11520.
inline constexpr MusicTrack kMusic20[] = {
    {"snd_pad_zu_strings_half.mp3", -1, 0.6, 29, 0, -1, 10, 10},
    {"snd_drum_zu_fast_half.mp3", -1, 1, 24, 0, -1, 10, 10},
    {"snd_bass_zu_fast_half.mp3", -1, 0.9, 26, 0, -1, 10, 10},
    {"snd_acoustic_guit2_half.mp3", -1, 0.7, 25, 3840, -1, 10, 10},
    {"snd_tema_zu_bells_half.mp3", -1, 0.7, 27, 7680, -1, 10, 10},
    {"snd_perc_zu_shaker_half.mp3", -1, 0.5, 28, 11520, -1, 10, 10},
};

}  // namespace detail

// The first entry lands at position 10 of the joined table, since ten mixes come before it; a
// request for level 11 reads position 11 - 1 = 10.
inline constexpr MusicMix kGroup2[] = {
    {"music 11", detail::kMusic11}, {"music 12", detail::kMusic12}, {"music 13", detail::kMusic13},
    {"music 14", detail::kMusic14}, {"music 15", detail::kMusic15}, {"music 16", detail::kMusic16},
    {"music 17", detail::kMusic17}, {"music 18", detail::kMusic18}, {"music 19", detail::kMusic19},
    {"music 20", detail::kMusic20},
};

}  // namespace zumbo::loops::mixes
