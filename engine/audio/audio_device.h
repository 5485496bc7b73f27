#pragma once

namespace engine {

/// Holds the process's one SDL_mixer device open (22050 Hz, stereo, 32 channels) while it lives.
/// SDL_mixer counts its openings, so each engine holds one of these and the device closes with
/// the last: engines in one process share the device and its 32 channels.
class AudioDevice {
 public:
  static constexpr int kFrequency = 22050;
  static constexpr int kChannels = 32;

  /// Opens the device or, when none opens, traces and stays closed (the game runs silent).
  /// Without `open` it stays closed at once: a headless run wants no device at all.
  explicit AudioDevice(bool open = true);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  bool isOpen() const { return m_open; }

 private:
  bool m_audioSystem = false;
  bool m_open = false;
};

}  // namespace engine
