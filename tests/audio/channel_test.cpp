/*
 * Drives the engine's audio channels and compares what the engine reports with what SDL_mixer
 * holds. The fixture keeps the mixer still between the steps a test asks for, so a sound moves on
 * only through mix() or mixUntil(), and the state right after play() does not depend on timing.
 * Channels are numbered from 1 in the engine and from 0 in the mixer, so direct mixer calls use
 * one less.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <limits>

#include "audio_fixture.h"

using namespace engine;
using audio_testing::AudioTest;

namespace {

// A volume of -1 makes Mix_Volume report the current value without changing it.
int mixerVolume(int channel) {
  return Mix_Volume(channel - 1, -1);
}

}  // namespace

TEST_F(AudioTest, VolumeIsKeptPerChannelClampedAndReachesTheMixer) {
  struct Case {
    double set;
    double kept;
  };
  const Case cases[] = {{0, 0},
                        {0.25, 0.25},
                        {0.5, 0.5},
                        {1, 1},
                        {1.7, 1},
                        {-0.3, 0},
                        {std::numeric_limits<double>::infinity(), 1}};
  // The mixer's scale ends at 128, so 0.25 must arrive there as 32, while 1.7 is clamped to 1 and
  // arrives as 128.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    audio().setVolume(7, c.set);
    EXPECT_DOUBLE_EQ(audio().volume(7), c.kept);
    EXPECT_EQ(mixerVolume(7), std::lround(c.kept * MIX_MAX_VOLUME));
  }
  audio().setVolume(7, 0.4);
  // Not a number cannot be clamped to either end, so the call must leave the earlier 0.4 in place.
  audio().setVolume(7, std::nan(""));
  EXPECT_DOUBLE_EQ(audio().volume(7), 0.4);
  EXPECT_DOUBLE_EQ(audio().volume(8), 1) << "other channels keep the full volume";
}

TEST_F(AudioTest, VolumeSetBeforePlayHoldsForThePlay) {
  audio().setVolume(9, 0.5);
  // Mixer channel 8 is the engine's 9. Changing it behind the engine's back means play() has to
  // apply the kept volume again: 0.5 of 128 is 64.
  Mix_Volume(8, MIX_MAX_VOLUME);  // as another engine on the shared device might leave it
  ASSERT_TRUE(audio().play(9, whole("short.wav")));
  EXPECT_EQ(mixerVolume(9), 64);
  EXPECT_DOUBLE_EQ(audio().channelInfo(9).volume, 0.5);
}

TEST_F(AudioTest, ChannelsOutsideOneToThirtyTwoAreRefusedSafely) {
  Sound sound = whole("short.wav");
  // The values just outside both ends and two far from them. Their volume reads 0, unlike an
  // unused valid channel, which reads 1.
  for (int channel : {0, 33, -1, 1000}) {
    SCOPED_TRACE(channel);
    EXPECT_FALSE(audio().play(channel, sound));
    audio().setVolume(channel, 0.5);
    audio().pause(channel);
    audio().resume(channel);
    audio().fadeOut(channel, 100);
    audio().stop(channel);
    EXPECT_EQ(audio().volume(channel), 0);
    EXPECT_EQ(audio().channelInfo(channel).state, ChannelState::Stopped);
  }
  EXPECT_TRUE(audio().play(32, sound)) << "32 is the last channel";
  EXPECT_TRUE(audio().play(1, sound)) << "1 is the first";
}

TEST_F(AudioTest, PlayRecordsWhatPlaysOnTheChannel) {
  struct Case {
    PlayOptions options;
    int fading;
  };
  const Case cases[] = {
      {{.forever = false, .fadeInMs = 0}, MIX_NO_FADING},
      {{.forever = true, .fadeInMs = 0}, MIX_NO_FADING},
      {{.forever = true, .fadeInMs = 500}, MIX_FADING_IN},
      {{.forever = false, .fadeInMs = -20}, MIX_NO_FADING},  // a negative fade is none
  };
  Sound sound = whole("long.wav");
  int plays = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options.fadeInMs);
    // Each round plays over the sound still running from the round before, so the count must go on
    // rising on a busy channel, and forever and the fade must be replaced, not inherited.
    ASSERT_TRUE(audio().play(4, sound, c.options));
    ChannelInfo info = audio().channelInfo(4);
    EXPECT_EQ(info.plays, ++plays);
    EXPECT_EQ(info.sound, sound);
    EXPECT_EQ(info.name, "long.wav");
    EXPECT_FALSE(info.stream);
    EXPECT_EQ(info.forever, c.options.forever);
    EXPECT_EQ(info.fadeInMs, std::max(0, c.options.fadeInMs));
    EXPECT_EQ(info.state, ChannelState::Playing);
    // Mixer channel 3 is the engine's channel 4. This shows that the fade reached the mixer and
    // was not merely recorded.
    EXPECT_EQ(Mix_FadingChannel(3), c.fading);
  }
}

TEST_F(AudioTest, OnceEndsByItselfWhileForeverKeepsRepeating) {
  Sound sound = whole("short.wav");
  ASSERT_TRUE(audio().play(2, sound));
  ASSERT_TRUE(audio().play(3, sound, {.forever = true}));
  EXPECT_TRUE(mixer().mixUntil([&] { return state(2) == ChannelState::Stopped; }));
  // Channel 3 started together with channel 2, which has just ended. After another full length of
  // the tone, a sound played once would be over there too.
  ASSERT_TRUE(mixer().mix(kShortMs));
  EXPECT_EQ(state(3), ChannelState::Playing);
}

TEST_F(AudioTest, PlayingOnABusyChannelReplacesWhatPlaysThere) {
  Sound first = whole("long.wav"), second = whole("short.wav");
  ASSERT_TRUE(audio().play(6, first, {.forever = true}));
  ASSERT_TRUE(audio().play(6, second));
  EXPECT_EQ(audio().channelInfo(6).sound, second);
  EXPECT_FALSE(audio().channelInfo(6).forever);
  // The tone now playing lasts 150 ms and is played once, so the channel must fall silent; if the
  // first sound's repeat had survived, it would not.
  EXPECT_TRUE(mixer().mixUntil([&] { return state(6) == ChannelState::Stopped; }))
      << "the repeating sound must not come back";
}

TEST_F(AudioTest, StopAndStopAllSilenceTheirChannels) {
  Sound sound = whole("long.wav");
  for (int channel : {2, 12, 23, 32}) audio().play(channel, sound, {.forever = true});
  audio().stop(12);
  EXPECT_EQ(state(12), ChannelState::Stopped);
  // Checked before stopAll(), to show that stopping one channel leaves the others alone.
  EXPECT_EQ(state(2), ChannelState::Playing);
  audio().stopAll();
  for (int channel : {2, 23, 32}) EXPECT_EQ(state(channel), ChannelState::Stopped) << channel;
}
