/*
 * Checks how engines open, share and give up the audio device, and how they behave without one.
 * The output is chosen by an engine option, with the dummy driver standing behind silent output.
 * Several engines in one process share a single mixer, which has to stay open until the last of
 * them is gone, so these tests control the order in which engines are destroyed.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <memory>

#include "audio_fixture.h"

using namespace engine;
using audio_testing::MixerSteps;
using audio_testing::writeTone;

TEST(EngineAudio, OpensAt22050HzInEveryMode) {
  for (RenderMode mode : {RenderMode::None, RenderMode::Offscreen}) {
    TestRuntimeOptions options;
    options.mode = mode;
    TestRuntime runtime(options);
    ASSERT_TRUE(runtime.engine().audio().isAvailable());
    std::string tone = runtime.documentsDir() + "/tone.wav";
    writeTone(tone, 200);
    // A loaded sound is converted to the device's rate: 200 ms of 16-bit stereo at 22050 Hz.
    Mix_Chunk* chunk = Mix_LoadWAV(tone.c_str());
    ASSERT_NE(chunk, nullptr);
    // 200 ms at 22050 Hz are 4410 frames; times 2 channels and 2 bytes that makes 17640. The file
    // itself is mono, so the doubling shows the conversion.
    EXPECT_EQ(chunk->alen, 4410u * 2 * 2);
    Mix_FreeChunk(chunk);
    // Passing -1 asks for the number of mixer channels without changing it.
    EXPECT_EQ(Mix_AllocateChannels(-1), 32);
  }
}

TEST(EngineAudio, TwoEnginesShareTheDeviceUntilTheLastCloses) {
  TempDir resources;
  writeTone(resources.file("tone.wav"), 1000);
  // Held by pointer so that it can be destroyed in the middle of the test, while the second engine
  // lives on.
  auto first = std::make_unique<TestRuntime>(TestRuntimeOptions{.resourceDir = resources.path()});
  TestRuntime second({.resourceDir = resources.path()});
  MixerSteps mixer;
  std::string tone = "tone.wav";
  Audio& audio = second.engine().audio();
  Sound sound = audio.loadSound(tone);
  ASSERT_TRUE(first->engine().audio().play(3, first->engine().audio().loadSound(tone)));
  first.reset();  // an engine going away stops its own sounds and keeps the device open
  EXPECT_TRUE(audio.isAvailable());
  ASSERT_TRUE(audio.play(4, sound));
  EXPECT_EQ(audio.channelInfo(3).state, ChannelState::Stopped);
  EXPECT_EQ(audio.channelInfo(4).state, ChannelState::Playing);
  // 50 ms is a small part of the one second tone, so channel 4 must still be playing after it.
  ASSERT_TRUE(mixer.mix(50)) << "the mixer still runs";
  EXPECT_EQ(audio.channelInfo(4).state, ChannelState::Playing);
}

TEST(EngineAudio, AnEngineGoingAwayWhilePlayingIsSafe) {
  TempDir resources;
  writeTone(resources.file("tone.wav"), 1000);
  TestRuntime runtime({.resourceDir = resources.path()});
  std::string tone = "tone.wav";
  Audio& audio = runtime.engine().audio();
  // Leaves a stream fading in, a paused loop and a sound fading out for the engine to clean up
  // when it is destroyed at the end of the scope. There is nothing to compare; getting through
  // that without a crash is the test.
  audio.play(1, audio.loadStream(tone), {.forever = true, .fadeInMs = 1000});
  audio.play(2, audio.loadSound(tone), {.forever = true});
  audio.pause(2);
  audio.play(3, audio.loadSound(tone));
  audio.fadeOut(3, 500);
  runtime.ticks(3);
}

TEST(EngineAudio, TheOutputIsAnOptionOfTheEngineNotOfTheEnvironment) {
  // The environment of the tests names the dummy driver; no output is still none.
  Engine none(EngineOptions{.audio = AudioOutput::None, .resourceDir = AUDIO_TEST_DATA});
  EXPECT_FALSE(none.audio().isAvailable());
  // And a silent output plays on the dummy driver whatever driver the environment names.
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  {
    // The scope closes this engine before the driver's name is put back.
    Engine silent(EngineOptions{.audio = AudioOutput::Silent, .resourceDir = AUDIO_TEST_DATA});
    EXPECT_TRUE(silent.audio().isAvailable());
    EXPECT_TRUE(silent.audio().play(2, silent.audio().loadSound("tone")));
  }
  // Restores the dummy driver for the tests that run later in the same process.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

TEST(EngineAudio, WithoutAnAudioDeviceTheEngineRunsSilent) {
  Engine engine(EngineOptions{.audio = AudioOutput::None, .resourceDir = AUDIO_TEST_DATA});
  Audio& audio = engine.audio();
  EXPECT_FALSE(audio.isAvailable());
  // Captures the error output around the load alone, so the trace found below comes from that
  // call. It is checked in debug builds only.
  testing::internal::CaptureStderr();
  Sound sound = audio.loadSound("tone.mp3");
  std::string trace = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(sound);
#ifndef NDEBUG
  EXPECT_NE(trace.find("no audio device"), std::string::npos) << trace;
#endif
  // The refused load gave an empty handle, and playing it must fail quietly.
  EXPECT_FALSE(audio.play(1, sound));
  audio.setVolume(2, 0.5);
  // Volumes belong to the engine and not to the mixer, so they are kept even with no device;
  // pausing, fading and stopping simply have no effect.
  EXPECT_DOUBLE_EQ(audio.volume(2), 0.5);
  audio.pause(2);
  audio.fadeOut(2, 100);
  audio.stopAll();
  EXPECT_EQ(audio.channelInfo(2).state, ChannelState::Stopped);
  engine.tick();
}
