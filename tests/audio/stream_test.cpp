/*
 * Checks how the one stream player is tied to an engine channel: which channel holds it, whose
 * volume reaches it, and what happens when another sound or channel takes over. The tests act
 * through audio() and compare its answers with SDL_mixer's music calls, which take no channel
 * number.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include "audio_fixture.h"

using namespace engine;
using audio_testing::AudioTest;

TEST_F(AudioTest, ChannelOneReachesTheStreamThatPlaysThere) {
  Sound music = stream("long.wav");
  audio().setVolume(1, 0.6);
  ASSERT_TRUE(audio().play(1, music, {.forever = true, .fadeInMs = 50}));
  EXPECT_EQ(audio().streamChannel(), 1);
  EXPECT_TRUE(audio().channelInfo(1).stream);
  // 0.6 of 128 is 76.8, rounded to 77. The full volume is expected at once, although the 50 ms
  // fade-in has just begun.
  EXPECT_EQ(Mix_VolumeMusic(-1), 77) << "the volume set before the play";
  audio().setVolume(1, 0.25);
  EXPECT_EQ(Mix_VolumeMusic(-1), 32);
  audio().setVolume(2, 1);
  EXPECT_EQ(Mix_VolumeMusic(-1), 32) << "another channel's volume leaves the stream alone";
  audio().stop(1);
  EXPECT_FALSE(Mix_PlayingMusic());
  EXPECT_EQ(state(1), ChannelState::Stopped);
  // Channels count from 1, so 0 means that no channel holds the stream.
  EXPECT_EQ(audio().streamChannel(), 0);
}

TEST_F(AudioTest, AWholeSoundAndTheStreamNeverShareAChannel) {
  Sound music = stream("long.wav"), effect = whole("long.wav");
  ASSERT_TRUE(audio().play(1, music, {.forever = true}));
  ASSERT_TRUE(audio().play(1, effect, {.forever = true}));
  EXPECT_FALSE(Mix_PlayingMusic()) << "the whole sound stops the stream";
  EXPECT_EQ(audio().streamChannel(), 0);
  EXPECT_EQ(state(1), ChannelState::Playing);
  ASSERT_TRUE(audio().play(1, music, {.forever = true}));
  // Channel 1 is SDL_mixer's channel 0.
  EXPECT_FALSE(Mix_Playing(0)) << "the stream stops the whole sound";
  EXPECT_EQ(state(1), ChannelState::Playing);
}

TEST_F(AudioTest, AStreamStartedOnAnotherChannelTakesTheOneStreamPlayer) {
  Sound menu = stream("long.wav"), other = stream("short.wav");
  ASSERT_TRUE(audio().play(1, menu, {.forever = true}));
  // SDL_mixer by itself makes new music wait for a running fade-out, so the long fade would show
  // up as a delay in the next play.
  audio().fadeOut(1, 1000);
  ASSERT_TRUE(audio().play(4, other, {.forever = true})) << "without waiting for the fade";
  EXPECT_EQ(audio().streamChannel(), 4);
  EXPECT_EQ(state(1), ChannelState::Stopped);
  EXPECT_EQ(state(4), ChannelState::Playing);
  audio().pause(1);
  EXPECT_FALSE(Mix_PausedMusic()) << "channel 1 no longer holds the stream";
}

TEST_F(AudioTest, RewindSetsAPlayingStreamBackToItsStart) {
  Sound music = stream("long.wav");
  ASSERT_TRUE(audio().play(1, music, {.forever = true}));  // a slow poll cannot find it ended
  Mix_Music* playing = nullptr;  // null asks SDL_mixer about the stream that plays
  ASSERT_TRUE(mixer().mixUntil([&] { return Mix_GetMusicPosition(playing) > 0.5; }));
  audio().rewind(music);
  // The position was past 0.5 s, so a reading below 0.3 s needs the rewind, with some room left
  // for sound mixed since.
  EXPECT_LT(Mix_GetMusicPosition(playing), 0.3);
  EXPECT_EQ(state(1), ChannelState::Playing);
}
