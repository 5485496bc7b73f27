#pragma once

namespace engine {

/// Where an engine's sound goes.
enum class AudioOutput {
  Device,  ///< the system's sound output
  Silent,  ///< a real mixer on SDL's dummy driver: everything plays, nothing is heard (tests)
  None,    ///< no device at all: nothing loads or plays (pictures, tools)
};

/// Holds the process's one SDL_mixer device open (22050 Hz, stereo, 32 channels) while it lives.
/// Engines in one process share the device and its 32 channels, on the driver of the first one
/// opened: the first holder opens it, the last one closes it. A device that goes away (unplugged,
/// its sound server gone) is closed for every holder until one opens it again.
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

  bool isOpen() const;
  /// Lets go of a device that went away; whatever the mixer played is gone with it.
  void close();
  /// Opens the device again, or a first time when none opened at the start; false (traced)
  /// when none opens, and always with AudioOutput::None.
  bool reopen();

 private:
  bool join();

  AudioOutput m_output;
  bool m_audioSystem = false;
  bool m_holding = false;
  bool m_failed = false;  ///< the last try found no device
};

}  // namespace engine
