#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_lookup.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/channel_info.h"
#include "engine/audio/sound.h"
#include "engine/audio/sound_bank.h"

namespace engine {

/// How a sound plays on its channel.
struct PlayOptions {
  bool forever = false;  ///< repeat without end; otherwise play once
  int fadeInMs = 0;      ///< rise from silence to the channel's volume over this time
};

/// 32 numbered audio channels (1 to 32) over SDL_mixer. Sounds are loaded whole or
/// opened as a stream. SDL_mixer has one stream player beside its numbered channels: it stands
/// behind the channel that last started a stream, and that channel's volume, pause, resume,
/// stop, fade and state reach the stream; starting a stream elsewhere takes the player away.
/// It never picks a channel of its own. Bad input traces and does nothing. Sounds and fades run
/// in the mixer's real time, not on the engine's clock. Engines in one process share the
/// device, so their channels are the same 32.
class Audio {
 public:
  static constexpr int kChannels = AudioDevice::kChannels;

  /// Sounds are found by `assets` from their names ("player_shot", "defaultmusic.mp3").
  Audio(const AssetLookup& assets, AudioOutput output);
  /// Stops what its sounds play and frees them.
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  /// False when no audio device opened: nothing loads or plays then, volumes are only kept.
  /// (SDL_mixer's channel calls crash once its device has closed, so none is made then.)
  bool isAvailable() const { return m_device.isOpen(); }

  /// The device went away: everything stops at once. What plays without end (the music) is
  /// kept, playing or paused, with every channel's volume; plays, pauses and stops asked for
  /// meanwhile change what is kept.
  void deviceLost();
  /// True while a device is awaited: from a loss, or from a start without one, until a device
  /// opens.
  bool isDeviceLost() const { return m_lost; }
  /// Opens the device again (or a first time, when none opened at the start): the channels get
  /// their volumes back, and what was kept goes on from its start, paused where it was paused.
  /// Sounds asked for while none was there are loaded now. False when none opens.
  bool reopenDevice();

  /// Decodes a sound file whole; the empty handle, with a trace, when it cannot. While a device
  /// is awaited the handle waits, and the sound is decoded when the device opens. The channels
  /// that play it report `name` as given.
  Sound loadSound(const std::string& name);
  /// Starts decoding these sounds on a thread of their own, for `loadSound` to find decoded;
  /// nothing without a device.
  void decodeAhead(const std::vector<std::string>& names);
  /// Opens a sound file to be decoded as it plays (long music); empty when it cannot.
  Sound loadStream(const std::string& name);
  /// Stops the channels that play the sound, then frees it; the handle then names nothing.
  void release(Sound sound);
  /// Sets a stream back to its start, or restarts the channels that play a whole sound.
  void rewind(Sound sound);

  /// Stops what the channel plays and plays the sound there; false (traced) when nothing played.
  bool play(int channel, Sound sound, PlayOptions options = {});
  /// Sets the channel's volume, 0..1 (clamped, traced); NaN is refused. Kept across plays.
  void setVolume(int channel, double volume);
  /// The channel's volume, 0..1; 0 for a bad channel.
  double volume(int channel) const;
  /// Holds the channel where it is; a paused sound never runs out.
  void pause(int channel);
  /// Goes on from where the channel was paused.
  void resume(int channel);
  /// Silences the channel at once.
  void stop(int channel);
  /// Stops every channel, the stream player included.
  void stopAll();
  /// Lowers the channel to silence over `ms` and stops it; its volume comes back for the next play.
  void fadeOut(int channel, int ms);

  /// What the channel last played and whether it plays, is paused or stopped now.
  ChannelInfo channelInfo(int channel) const;
  /// The channel the stream player stands behind; 0 when none.
  int streamChannel() const { return m_streamChannel; }

 private:
  bool isValid(int channel, const char* operation) const;
  /// The full path of a sound that can be loaded now, or nothing (traced).
  std::optional<std::string> loadablePath(const std::string& name) const;
  ChannelInfo& record(int channel) { return m_channels[channel - 1]; }
  const ChannelInfo& record(int channel) const { return m_channels[channel - 1]; }
  bool holdsStream(int channel) const { return channel == m_streamChannel; }
  bool start(int channel, const LoadedSound& loaded, PlayOptions options);
  ChannelState chunkState(int channel) const;
  ChannelState streamState() const;
  void stopUsersOf(Sound sound);
  bool keepWhileLost(int channel, const LoadedSound& loaded, PlayOptions options);
  void restoreKept();

  // A play that waits for the device to come back.
  struct Kept {
    bool stream = false;
    bool paused = false;
  };

  // Declared first so that it closes last, after the sounds are freed.
  AudioDevice m_device;
  const AssetLookup& m_assets;
  SoundBank m_sounds;
  std::array<ChannelInfo, kChannels> m_channels{};
  int m_streamChannel = 0;
  bool m_lost = false;
  std::array<std::optional<Kept>, kChannels> m_kept{};
};

}  // namespace engine
