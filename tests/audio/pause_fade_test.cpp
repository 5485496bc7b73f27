/*
 * Pauses, resumes and fades sounds through audio(), then checks the outcome on both sides: the
 * engine's channel state and what SDL_mixer reports. The tests that loop over kTargets put a whole
 * sound and a stream through the same steps, and the small helpers choose the matching SDL_mixer
 * query. Sound is moved on through mixer() rather than by sleeping, and one test makes the clock
 * read 0 around single calls.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include "audio_fixture.h"
#include "mixer_clock.h"

using namespace engine;
using audio_testing::AudioTest;
using audio_testing::TicksReadZero;

namespace {

// Channel 1 plays a stream, as the menu music does; the others play sounds loaded whole.
struct Target {
  const char* what;
  // Counted from 1, as the engine does; SDL_mixer counts from 0, so channel 5 here is its channel
  // 4.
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

// A volume of -1 asks without setting anything; the answer lies between 0 and 128.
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
    // Enough sound passes for short.wav to end if the pause did not hold.
    ASSERT_TRUE(mixer().mix(2 * kShortMs));
    EXPECT_EQ(state(t.channel), ChannelState::Paused) << "a paused sound must not run out";
    audio().resume(t.channel);
    EXPECT_EQ(state(t.channel), ChannelState::Playing);
    EXPECT_FALSE(mixerPaused(t));
    EXPECT_TRUE(mixer().mixUntil([&] { return state(t.channel) == ChannelState::Stopped; }));
    // Looped so that it cannot end before the pause; the play that follows must clear the pause
    // its predecessor left on the channel.
    audio().play(t.channel, sound, {.forever = true});
    audio().pause(t.channel);
    ASSERT_TRUE(audio().play(t.channel, sound));
    EXPECT_EQ(state(t.channel), ChannelState::Playing) << "a new play is not paused";
    audio().stop(t.channel);
  }
}

// SDL_mixer marks a whole sound's pause with the clock's reading, and a mark of 0 reads as "not
// paused": in SDL's first millisecond, as in a quick test, the pause used to be lost.
TEST_F(AudioTest, APauseHoldsWhileTheClockStillReadsZero) {
  Sound sound = whole("long.wav");
  ASSERT_TRUE(audio().play(5, sound, {.forever = true}));
  {
    // The window is 100 ms of real time, so the call under test comes right after it; the end of
    // the block brings the real clock back.
    TicksReadZero startUp(100);
    audio().pause(5);
    EXPECT_TRUE(Mix_Paused(4));
    EXPECT_EQ(state(5), ChannelState::Paused);
  }
  {
    TicksReadZero startUp(100);
    audio().rewind(sound);
    EXPECT_EQ(state(5), ChannelState::Paused) << "a paused sound rewound stays paused";
  }
  {
    TicksReadZero startUp(100);
    audio().resume(5);
    EXPECT_FALSE(Mix_Paused(4));
    EXPECT_EQ(state(5), ChannelState::Playing);
  }
  audio().stop(5);
}

TEST_F(AudioTest, FadeOutStopsTheChannelAndGivesItsVolumeBack) {
  for (const Target& t : kTargets) {
    SCOPED_TRACE(t.what);
    Sound sound = t.stream ? stream("long.wav") : whole("long.wav");
    audio().setVolume(t.channel, 0.5);
    // Looping matters: long.wav lasts 1 s and mixUntil allows 2 s, so without it the sound could
    // end by itself and hide a fade that never finished.
    ASSERT_TRUE(audio().play(t.channel, sound, {.forever = true}));
    audio().fadeOut(t.channel, 250);
    EXPECT_EQ(audio().channelInfo(t.channel).fadeOutMs, 250);
    EXPECT_EQ(mixerFading(t), MIX_FADING_OUT);
    EXPECT_TRUE(mixer().mixUntil([&] { return state(t.channel) == ChannelState::Stopped; }));
    EXPECT_DOUBLE_EQ(audio().volume(t.channel), 0.5);
    EXPECT_EQ(mixerVolume(t), 64) << "the next play starts at the channel's volume";
  }
}

TEST_F(AudioTest, FadeOutOfNoTimeStopsAtOnce) {
  for (const Target& t : kTargets) {
    SCOPED_TRACE(t.what);
    Sound sound = t.stream ? stream("long.wav") : whole("long.wav");
    // Nothing is mixed between the fade and the check, so both lengths have to stop the channel
    // within the call itself.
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
    // The volume is read after the fade, because SDL_mixer fades a whole sound by moving its
    // channel's volume; 0.75 of 128 is then 96.
    EXPECT_TRUE(mixer().mixUntil([&] { return mixerFading(t) == MIX_NO_FADING; }));
    EXPECT_EQ(mixerVolume(t), 96);
    EXPECT_EQ(state(t.channel), ChannelState::Playing);
    audio().stop(t.channel);
  }
}
