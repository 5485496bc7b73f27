#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/testing/test_runtime.h"
#include "mixer_steps.h"

namespace audio_testing {

/// Writes `ms` of a 440 Hz sine as a mono 16-bit WAV at 22050 Hz.
void writeTone(const std::string& path, int ms);

/// A headless engine with two tones in its documents: "short" (150 ms) and "long" (1 s), and
/// its mixer held between the steps the test lets it take.
class AudioTest : public ::testing::Test {
 protected:
  AudioTest();

  engine::Audio& audio() { return m_runtime.engine().audio(); }
  std::string path(const std::string& name) const;
  engine::Sound whole(const std::string& name) { return audio().loadSound(path(name)); }
  engine::Sound stream(const std::string& name) { return audio().loadStream(path(name)); }
  engine::ChannelState state(int channel) { return audio().channelInfo(channel).state; }
  MixerSteps& mixer() { return m_mixer; }

  static constexpr int kShortMs = 150;

 private:
  engine::TestRuntime m_runtime;
  MixerSteps m_mixer;  // after the runtime: it needs the device open
};

}  // namespace audio_testing
