#include <SDL.h>
#include <SDL_mixer.h>

#include "audio_fixture.h"

using namespace engine;
using audio_testing::AudioTest;
using audio_testing::waitFor;

namespace {

// Channel 1 plays a stream, as the menu music does; the others play sounds loaded whole.
struct Target {
  const char* what;
  int channel;
  bool stream;
};
constexpr Target kTargets[] = {{"whole sound", 5, false}, {"stream", 1, true}};

bool mixerPaused(const Target& t) {
  return t.stream ? Mix_PausedMusic() : Mix_Paused(t.channel - 1);
}

int mixerFading(const Target& t) {
  return t.stream ? Mix_FadingMusic() : Mix_FadingChannel(t.channel - 1);
}

int mixerVolume(const Target& t) {
  return t.stream ? Mix_VolumeMusic(-1) : Mix_Volume(t.channel - 1, -1);
}

}  // namespace

TEST_F(AudioTest, PauseHoldsAChannelUntilResume) {
  for (const Target& t : kTargets) {
    SCOPED_TRACE(t.what);
    Sound sound = t.stream ? stream("short.wav") : whole("short.wav");
    ASSERT_TRUE(audio().play(t.channel, sound));
    audio().pause(t.channel);
    EXPECT_EQ(state(t.channel), ChannelState::Paused);
    EXPECT_TRUE(mixerPaused(t));
    SDL_Delay(2 * kShortMs);
    EXPECT_EQ(state(t.channel), ChannelState::Paused) << "a paused sound must not run out";
    audio().resume(t.channel);
    EXPECT_EQ(state(t.channel), ChannelState::Playing);
    EXPECT_FALSE(mixerPaused(t));
    EXPECT_TRUE(waitFor([&] { return state(t.channel) == ChannelState::Stopped; }));
    audio().play(t.channel, sound, {.forever = true});
    audio().pause(t.channel);
    ASSERT_TRUE(audio().play(t.channel, sound));
    EXPECT_EQ(state(t.channel), ChannelState::Playing) << "a new play is not paused";
    audio().stop(t.channel);
  }
}

TEST_F(AudioTest, FadeOutStopsTheChannelAndGivesItsVolumeBack) {
  for (const Target& t : kTargets) {
    SCOPED_TRACE(t.what);
    Sound sound = t.stream ? stream("long.wav") : whole("long.wav");
    audio().setVolume(t.channel, 0.5);
    ASSERT_TRUE(audio().play(t.channel, sound, {.forever = true}));
    audio().fadeOut(t.channel, 250);
    EXPECT_EQ(audio().channelInfo(t.channel).fadeOutMs, 250);
    EXPECT_EQ(mixerFading(t), MIX_FADING_OUT);
    EXPECT_TRUE(waitFor([&] { return state(t.channel) == ChannelState::Stopped; }));
    EXPECT_DOUBLE_EQ(audio().volume(t.channel), 0.5);
    EXPECT_EQ(mixerVolume(t), 64) << "the next play starts at the channel's volume";
  }
}

TEST_F(AudioTest, FadeOutOfNoTimeStopsAtOnce) {
  for (const Target& t : kTargets) {
    SCOPED_TRACE(t.what);
    Sound sound = t.stream ? stream("long.wav") : whole("long.wav");
    for (int ms : {0, -50}) {
      ASSERT_TRUE(audio().play(t.channel, sound));
      audio().fadeOut(t.channel, ms);
      EXPECT_EQ(state(t.channel), ChannelState::Stopped) << ms;
    }
  }
}

TEST_F(AudioTest, FadeInRisesToTheChannelVolume) {
  for (const Target& t : kTargets) {
    SCOPED_TRACE(t.what);
    Sound sound = t.stream ? stream("long.wav") : whole("long.wav");
    audio().setVolume(t.channel, 0.75);
    ASSERT_TRUE(audio().play(t.channel, sound, {.forever = true, .fadeInMs = 250}));
    EXPECT_EQ(mixerFading(t), MIX_FADING_IN);
    EXPECT_TRUE(waitFor([&] { return mixerFading(t) == MIX_NO_FADING; }));
    EXPECT_EQ(mixerVolume(t), 96);
    EXPECT_EQ(state(t.channel), ChannelState::Playing);
    audio().stop(t.channel);
  }
}
