#pragma once

#include <SDL.h>

#include <condition_variable>
#include <functional>
#include <mutex>

namespace audio_testing {

/// Holds SDL_mixer's thread still between steps: a test reads the mixer at rest and moves it
/// on by whole mixing passes (1024 frames, about 46 ms of sound each), so no check races the
/// mixer and none waits on a guess. Make it while an engine holds the audio device open, and
/// let it go before the last one closes; the mixer then runs freely again.
class MixerSteps {
 public:
  MixerSteps();
  ~MixerSteps();
  MixerSteps(const MixerSteps&) = delete;
  MixerSteps& operator=(const MixerSteps&) = delete;

  /// Lets the mixer mix at least `ms` of sound, then holds it; false when it did not mix.
  bool mix(int ms);
  /// Mixes pass by pass until `condition` holds, at most `limitMs` of sound; false if it never
  /// held.
  bool mixUntil(const std::function<bool()>& condition, int limitMs = 2000);

 private:
  static void counted(int channel, void* stream, int length, void* self);
  void hold(bool held);

  SDL_AudioDeviceID m_device = 0;
  std::mutex m_mutex;
  std::condition_variable m_reached;
  long long m_mixedBytes = 0;
  long long m_targetBytes = 0;
};

}  // namespace audio_testing
