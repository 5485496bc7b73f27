#pragma once

namespace engine {

/// Where an engine's sound goes.
enum class AudioOutput {
  Device,  ///< the system's sound output
  Silent,  ///< a real mixer on SDL's dummy driver: everything plays, nothing is heard (tests)
  None,    ///< no device at all: nothing loads or plays (pictures, tools)
};

/// Holds the process's one SDL_mixer device open (22050 Hz, stereo, 32 channels) while it lives.
/// SDL_mixer counts its openings, so each engine holds one of these and the device closes with
/// the last: engines in one process share the device and its 32 channels, on the driver of the
/// first one opened.
class AudioDevice {
 public:
  static constexpr int kFrequency = 22050;
  static constexpr int kChannels = 32;

  /// Opens the device for `output` or, when none opens, traces and stays closed (the game runs
  /// silent); with AudioOutput::None it stays closed.
  explicit AudioDevice(AudioOutput output);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  bool isOpen() const { return m_open; }

 private:
  bool m_audioSystem = false;
  bool m_open = false;
};

}  // namespace engine
