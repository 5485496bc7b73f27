/*
 * Takes the audio device away from a running engine, goes on using the engine and opens the device
 * again, then compares the mixer with what the engine kept. Sounds played forever survive the gap
 * with their volume and paused state, including changes made meanwhile, while effects played once
 * are dropped. Engine state is read through channelInfo() and the mixer's own through mixed().
 * After a reopening, the mixer must run past the loops' short fade-in before it is compared.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "audio_fixture.h"

using namespace engine;
using audio_testing::writeTone;

namespace {

// What the mixer itself plays on a channel (1 to 32) now.
struct Mixed {
  bool playing;
  bool paused;
  int volume;
  bool operator==(const Mixed&) const = default;
};

Mixed mixed(int channel) {
  // Mix_Playing also counts a paused channel as playing, so a paused loop reads as playing and
  // paused at once.
  return {Mix_Playing(channel - 1) == 1, Mix_Paused(channel - 1) == 1, Mix_Volume(channel - 1, -1)};
}

class DeviceLossTest : public ::testing::Test {
 protected:
  DeviceLossTest() : m_runtime({.resourceDir = m_resources.path()}) {
    writeTone(m_resources.file("tone.wav"), 1000);
  }
  Audio& audio() { return m_runtime.engine().audio(); }

  // Declared before the runtime, whose options take its path, and so removed after the engine is
  // gone.
  TempDir m_resources;
  TestRuntime m_runtime;
};

}  // namespace

TEST_F(DeviceLossTest, TheMusicWaitsForTheDeviceAsTheGameLeavesItAndComesBack) {
  Audio& a = audio();
  Sound theme = a.loadStream("tone.wav"), loop = a.loadSound("tone.wav");
  a.setVolume(1, 0.5);
  a.setVolume(23, 0.25);
  a.play(1, theme, {.forever = true});
  a.play(23, loop, {.forever = true});
  a.play(24, loop, {.forever = true});
  a.play(5, loop);  // an effect, once
  a.pause(24);      // the game paused

  a.deviceLost();
  EXPECT_FALSE(a.isAvailable());
  EXPECT_TRUE(a.isDeviceLost());
  EXPECT_EQ(a.channelInfo(1).state, ChannelState::Playing);
  EXPECT_EQ(a.channelInfo(24).state, ChannelState::Paused);
  EXPECT_EQ(a.channelInfo(5).state, ChannelState::Stopped);

  // The game goes on meanwhile: a loop enters, one leaves, a channel is resumed, an effect
  // plays, the volume is changed; none of it reaches the closed mixer.
  int plays = a.channelInfo(25).plays;
  // False because nothing can sound now, yet the play is recorded: the count rises and the channel
  // reads as playing, which is what brings the loop back at the reopening.
  EXPECT_FALSE(a.play(25, loop, {.forever = true}));
  EXPECT_EQ(a.channelInfo(25).plays, plays + 1);
  EXPECT_EQ(a.channelInfo(25).state, ChannelState::Playing);
  // A fade out during the loss ends the loop for good; the channel is expected to be silent
  // afterwards.
  a.fadeOut(23, 500);
  a.resume(24);
  a.setVolume(24, 0.75);
  // An effect played once is refused and not kept, since it would sound long after its moment.
  EXPECT_FALSE(a.play(6, loop));
  a.rewind(loop);
  a.pause(1);
  a.resume(1);

  ASSERT_TRUE(a.reopenDevice());
  // Made here and not at the start of the test, because it needs an open device.
  audio_testing::MixerSteps steps;
  ASSERT_TRUE(steps.mix(600)) << "past the loops' short rise";
  EXPECT_FALSE(a.isDeviceLost());
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_FALSE(Mix_PausedMusic());
  EXPECT_EQ(a.streamChannel(), 1);
  // Volumes are on the mixer's scale of 128: 0.5 gives 64 for the music, and the 0.75 set on
  // channel 24 during the loss gives 96. Channel 23 has stopped but keeps its 0.25, which is 32.
  EXPECT_EQ(Mix_VolumeMusic(-1), 64);
  EXPECT_EQ(mixed(23), (Mixed{false, false, 32})) << "it was fading away";
  EXPECT_EQ(mixed(24), (Mixed{true, false, 96}));
  EXPECT_EQ(mixed(25), (Mixed{true, false, 128}));
  EXPECT_EQ(mixed(5), (Mixed{false, false, 128}));
  EXPECT_EQ(mixed(6), (Mixed{false, false, 128}));
  EXPECT_EQ(a.channelInfo(24).state, ChannelState::Playing);
}

TEST_F(DeviceLossTest, APausedLoopComesBackPausedAndTheLastStreamAlone) {
  Audio& a = audio();
  Sound first = a.loadStream("tone.wav"), second = a.loadStream("tone.wav");
  Sound loop = a.loadSound("tone.wav");
  a.play(1, first, {.forever = true});
  a.play(30, loop, {.forever = true});
  a.pause(30);
  a.deviceLost();
  a.play(2, second, {.forever = true});  // the one stream player goes to the newer stream
  ASSERT_TRUE(a.reopenDevice());
  audio_testing::MixerSteps steps;
  ASSERT_TRUE(steps.mix(600));
  EXPECT_EQ(a.streamChannel(), 2);
  // The older stream gives up its channel even though both plays were recorded and the device was
  // away at the time of the second.
  EXPECT_EQ(a.channelInfo(1).state, ChannelState::Stopped);
  EXPECT_EQ(a.channelInfo(2).state, ChannelState::Playing);
  // The loop is back in the mixer but held, so the resume below has something to continue.
  EXPECT_EQ(mixed(30), (Mixed{true, true, 128}));
  a.resume(30);
  ASSERT_TRUE(steps.mix(600));
  EXPECT_EQ(mixed(30), (Mixed{true, false, 128}));
}

// Output None is a choice and not a loss: deviceLost() leaves no device awaited, and reopening is
// refused. The next test covers an engine that wants a device and finds none.
TEST(DeviceLoss, WithoutOutputThereIsNothingToLoseOrOpen) {
  TestRuntime runtime({.audio = AudioOutput::None});
  Audio& a = runtime.engine().audio();
  a.deviceLost();
  EXPECT_FALSE(a.isDeviceLost());
  EXPECT_FALSE(a.reopenDevice());
  EXPECT_FALSE(a.isAvailable());
}

// A machine that gets its speakers after the game started (a sound server started late, a
// headset plugged in): the sounds the game loaded meanwhile, and its music, are there then.
TEST(DeviceLoss, ADeviceThatComesAfterAStartWithoutOneGetsEverySound) {
  TempDir resources;
  writeTone(resources.file("tone.wav"), 1000);
  // Must be set before the runtime is built, since SDL reads it when the engine opens its audio;
  // the unknown name makes that fail.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  TestRuntime runtime({.audio = AudioOutput::Device, .resourceDir = resources.path()});
  Audio& a = runtime.engine().audio();
  ASSERT_FALSE(a.isAvailable());
  EXPECT_TRUE(a.isDeviceLost()) << "a device is awaited";
  Sound theme = a.loadStream("tone.wav"), shot = a.loadSound("tone.wav");
  EXPECT_TRUE(theme && shot) << "handles that wait for the device";
  EXPECT_FALSE(a.loadSound("missing.wav")) << "a file that is not there is still refused";
  // The refused play is still remembered because it is forever; the music heard after the
  // reopening comes from this call.
  EXPECT_FALSE(a.play(1, theme, {.forever = true}));
  EXPECT_FALSE(a.reopenDevice()) << "still no driver";

  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(a.reopenDevice());
  unsetenv("SDL_AUDIODRIVER");
  audio_testing::MixerSteps steps;
  ASSERT_TRUE(steps.mix(600));
  EXPECT_TRUE(Mix_PlayingMusic()) << "the music kept for the device plays";
  EXPECT_EQ(a.streamChannel(), 1);
  // The handle was made before any device existed, and it plays without being loaded again.
  ASSERT_TRUE(a.play(5, shot));
  EXPECT_EQ(mixed(5), (Mixed{true, false, 128}));
}
