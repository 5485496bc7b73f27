#include "mixer_steps.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "engine/audio/audio_device.h"

namespace audio_testing {

namespace {

// 16-bit stereo at the device's rate.
constexpr double kBytesPerMs = engine::AudioDevice::kFrequency * 2 * 2 / 1000.0;
constexpr int kPassMs = 1024 * 1000 / engine::AudioDevice::kFrequency;

// SDL_mixer keeps its device's id to itself; it is the one output device open (ids start at 2).
SDL_AudioDeviceID mixerDevice() {
  for (SDL_AudioDeviceID id = 2; id < 64; ++id)
    if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) return id;
  return 0;
}

}  // namespace

MixerSteps::MixerSteps() : m_device(mixerDevice()) {
  if (!m_device) {
    ADD_FAILURE() << "no audio device is open";
    return;
  }
  hold(true);
  if (!Mix_RegisterEffect(MIX_CHANNEL_POST, &MixerSteps::counted, nullptr, this))
    ADD_FAILURE() << "cannot count the mixer's passes: " << Mix_GetError();
}

MixerSteps::~MixerSteps() {
  if (!m_device) return;
  Mix_UnregisterEffect(MIX_CHANNEL_POST, &MixerSteps::counted);
  hold(false);
}

void MixerSteps::hold(bool held) {
  SDL_PauseAudioDevice(m_device, held ? 1 : 0);
}

// On the mixer's thread, at the end of a pass, with the device locked: holding the device from
// here lets no further pass begin.
void MixerSteps::counted(int, void*, int length, void* self) {
  auto& steps = *static_cast<MixerSteps*>(self);
  std::lock_guard lock(steps.m_mutex);
  steps.m_mixedBytes += length;
  if (steps.m_mixedBytes < steps.m_targetBytes) return;
  steps.hold(true);
  steps.m_reached.notify_all();
}

bool MixerSteps::mix(int ms) {
  if (!m_device) return false;
  {
    std::lock_guard lock(m_mutex);
    m_targetBytes = m_mixedBytes + static_cast<long long>(std::ceil(ms * kBytesPerMs));
  }
  hold(false);
  std::unique_lock lock(m_mutex);
  // Only a mixer that stopped running times out.
  bool reached = m_reached.wait_for(lock, std::chrono::seconds(10),
                                    [&] { return m_mixedBytes >= m_targetBytes; });
  lock.unlock();
  if (!reached) hold(true);
  return reached;
}

bool MixerSteps::mixUntil(const std::function<bool()>& condition, int limitMs) {
  for (int mixed = 0; mixed <= limitMs; mixed += kPassMs) {
    if (condition()) return true;
    if (!mix(1)) return false;
  }
  return condition();
}

}  // namespace audio_testing
