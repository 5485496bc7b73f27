#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/testing/test_runtime.h"

namespace audio_testing {

/// Writes `ms` of a 440 Hz sine as a mono 16-bit WAV at 22050 Hz.
void writeTone(const std::string& path, int ms);

/// Polls the condition while the dummy driver plays on in real time; false on time-out.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = 2000);

/// A headless engine with two tones in its documents: "short" (150 ms) and "long" (1 s).
class AudioTest : public ::testing::Test {
 protected:
  AudioTest();

  engine::Audio& audio() { return m_runtime.engine().audio(); }
  std::string path(const std::string& name) const;
  engine::Sound whole(const std::string& name) { return audio().loadSound(path(name)); }
  engine::Sound stream(const std::string& name) { return audio().loadStream(path(name)); }
  engine::ChannelState state(int channel) { return audio().channelInfo(channel).state; }

  static constexpr int kShortMs = 150;

 private:
  engine::TestRuntime m_runtime;
};

}  // namespace audio_testing
