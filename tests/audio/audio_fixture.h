#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/testing/temp_dir.h"
#include "engine/testing/test_runtime.h"
#include "mixer_steps.h"

namespace audio_testing {

/// Writes `ms` of a 440 Hz sine as a mono 16-bit WAV at 22050 Hz.
void writeTone(const std::string& path, int ms);

/// A headless engine with two tones in its resources: "short.wav" (150 ms) and "long.wav" (1 s),
/// and its mixer held between the steps the test lets it take.
class AudioTest : public ::testing::Test {
 protected:
  AudioTest();

  engine::Audio& audio() { return m_runtime.engine().audio(); }
  /// The full path of a file in the resources.
  std::string path(const std::string& name) const { return m_resources.file(name); }
  engine::Sound whole(const std::string& name) { return audio().loadSound(name); }
  engine::Sound stream(const std::string& name) { return audio().loadStream(name); }
  engine::ChannelState state(int channel) { return audio().channelInfo(channel).state; }
  MixerSteps& mixer() { return m_mixer; }

  static constexpr int kShortMs = 150;

 private:
  engine::TempDir m_resources;
  engine::TestRuntime m_runtime;
  MixerSteps m_mixer;  // after the runtime: it needs the device open
};

}  // namespace audio_testing
