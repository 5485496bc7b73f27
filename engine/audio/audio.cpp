#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/mixer_library.h"
#include "engine/system/print_debug.h"
#include "engine/system/warnings.h"

namespace engine {

namespace {

void trace(const std::string& message) {
  print_debug::print_d("audio: " + message);
}

int mixChannel(int channel) {
  return channel - 1;
}

int mixVolume(double volume) {
  return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// SDL_mixer 2.6 stamps a channel's pause with SDL_GetTicks() and takes a stamp of 0 for "not
// paused", so a pause in SDL's first millisecond (or when its 32-bit count wraps) is lost. Once
// the clock has moved on, the pause is made again and holds. (Its resume clears the stamp
// whatever the clock reads, so no resume is lost.)
void holdChannel(int mixed) {
  mixer().Pause(mixed);
  while (mixer().Playing(mixed) && !mixer().Paused(mixed)) {
    SDL_Delay(1);
    mixer().Pause(mixed);
  }
}

// Music that comes back with a device rises briefly rather than starting with a click.
constexpr int kComebackFadeMs = 500;

int checkedMs(int ms, const char* what) {
  if (ms >= 0) return ms;
  trace(std::string(what) + " of " + std::to_string(ms) + " ms taken as none");
  return 0;
}

}  // namespace

Audio::Audio(const AssetLookup& assets, AudioOutput output) : m_device(output), m_assets(assets) {
  // A machine may get its speakers later (plugged in, a sound server started): the game waits
  // for them as for a device that went away.
  m_lost = output == AudioOutput::Device && !m_device.isOpen();
  if (m_lost) trace("no audio device yet; the sounds load when one comes");
}

Audio::~Audio() {
  for (int channel = 1; channel <= kChannels; ++channel)
    if (channelInfo(channel).state != ChannelState::Stopped) stop(channel);
}

Sound Audio::loadSound(const std::string& name) {
  auto path = loadablePath(name);
  if (!path) return {};
  return isAvailable() ? m_sounds.loadWhole(*path, name) : m_sounds.addWaiting(*path, name, false);
}

void Audio::decodeAhead(const std::vector<std::string>& names) {
#ifdef __EMSCRIPTEN__
  // The browser has no threads to decode on: its sounds are decoded when first asked for.
  (void)names;
  return;
#else
  if (!isAvailable()) return;
  std::vector<std::string> paths;
  for (const std::string& name : names)
    if (auto found = m_assets.sound(name)) paths.push_back(m_assets.path(*found));
  m_sounds.decodeAhead(std::move(paths));
#endif
}

Sound Audio::loadStream(const std::string& name) {
  auto path = loadablePath(name);
  if (!path) return {};
  return isAvailable() ? m_sounds.openStream(*path, name) : m_sounds.addWaiting(*path, name, true);
}

void Audio::release(Sound sound) {
  if (!m_sounds.find(sound)) {
    trace("release: no such sound");
    return;
  }
  stopUsersOf(sound);
  m_sounds.free(sound);
}

void Audio::rewind(Sound sound) {
  const LoadedSound* loaded = m_sounds.find(sound);
  if (!loaded) {
    trace("rewind: no such sound");
    return;
  }
  if (!isAvailable()) return;  // what is kept for a lost device starts from its beginning
  // Every play starts at the beginning, so only a sound that plays now has a place to leave.
  if (loaded->streamed) {
    if (m_streamChannel != 0 && record(m_streamChannel).sound == sound) mixer().RewindMusic();
    return;
  }
  for (int channel = 1; channel <= kChannels; ++channel) {
    if (record(channel).sound != sound) continue;
    ChannelState state = chunkState(channel);
    if (state == ChannelState::Stopped) continue;
    mixer().PlayChannel(mixChannel(channel), loaded->chunk, record(channel).forever ? -1 : 0);
    if (state == ChannelState::Paused) holdChannel(mixChannel(channel));
  }
}

bool Audio::play(int channel, Sound sound, PlayOptions options) {
  if (!isValid(channel, "play on")) return false;
  const LoadedSound* loaded = m_sounds.find(sound);
  if (!loaded) {
    trace("nothing to play on channel " + std::to_string(channel) +
          " (the sound was not loaded or was released)");
    return false;
  }
  options.fadeInMs = checkedMs(options.fadeInMs, "fade-in");
  if (isAvailable()) {
    stop(channel);
    if (!start(channel, *loaded, options)) {
      trace("cannot play \"" + loaded->name + "\" on channel " + std::to_string(channel) + ": " +
            Mix_GetError());
      return false;
    }
  } else if (!keepWhileLost(channel, *loaded, options)) {
    return false;
  }
  ChannelInfo& info = record(channel);
  info.sound = sound;
  info.name = loaded->name;
  info.stream = loaded->streamed;
  info.forever = options.forever;
  info.fadeInMs = options.fadeInMs;
  info.fadeOutMs = 0;
  ++info.plays;
  return isAvailable();
}

// Without a device nothing plays; while it is lost, what plays without end waits for it (and
// the channel's record follows the game's plays, as it would with a device).
bool Audio::keepWhileLost(int channel, const LoadedSound& loaded, PlayOptions options) {
  if (!m_lost) {
    trace("no audio device: \"" + loaded.name + "\" not played");
    return false;
  }
  // One stream player: a new stream takes it from the one kept elsewhere.
  if (loaded.streamed)
    for (auto& kept : m_kept)
      if (kept && kept->stream) kept.reset();
  m_kept[channel - 1].reset();
  if (options.forever) m_kept[channel - 1] = Kept{.stream = loaded.streamed};
  return true;
}

bool Audio::start(int channel, const LoadedSound& loaded, PlayOptions options) {
  int volume = mixVolume(record(channel).volume);
  int loops = options.forever ? -1 : 0;
  if (!loaded.chunk && !loaded.stream) {
    Mix_SetError("its file could not be decoded");
    return false;
  }
  if (loaded.streamed) {
    // Starting a stream over one that fades out would wait for the fade to end.
    mixer().HaltMusic();
    mixer().VolumeMusic(volume);
    if (mixer().FadeInMusic(loaded.stream, loops, options.fadeInMs) != 0) return false;
    m_streamChannel = channel;
    return true;
  }
  // Another engine on the shared device may have left its own volume here.
  mixer().Volume(mixChannel(channel), volume);
  int played = options.fadeInMs > 0 ? mixer().FadeInChannel(mixChannel(channel), loaded.chunk,
                                                            loops, options.fadeInMs)
                                    : mixer().PlayChannel(mixChannel(channel), loaded.chunk, loops);
  return played >= 0;
}

void Audio::setVolume(int channel, double volume) {
  if (!isValid(channel, "set the volume of")) return;
  if (std::isnan(volume)) {
    trace("volume NaN refused on channel " + std::to_string(channel));
    return;
  }
  double clamped = std::clamp(volume, 0.0, 1.0);
  if (clamped != volume)
    trace("volume " + std::to_string(volume) + " on channel " + std::to_string(channel) +
          " clamped to 0..1");
  record(channel).volume = clamped;
  if (!isAvailable()) return;
  mixer().Volume(mixChannel(channel), mixVolume(clamped));
  if (holdsStream(channel)) mixer().VolumeMusic(mixVolume(clamped));
}

double Audio::volume(int channel) const {
  if (!isValid(channel, "read the volume of")) return 0;
  return record(channel).volume;
}

void Audio::pause(int channel) {
  if (!isValid(channel, "pause")) return;
  if (auto& kept = m_kept[channel - 1]) kept->paused = true;
  if (!isAvailable()) return;
  if (holdsStream(channel))
    mixer().PauseMusic();
  else
    holdChannel(mixChannel(channel));
}

void Audio::resume(int channel) {
  if (!isValid(channel, "resume")) return;
  if (auto& kept = m_kept[channel - 1]) kept->paused = false;
  if (!isAvailable()) return;
  if (holdsStream(channel))
    mixer().ResumeMusic();
  else
    mixer().Resume(mixChannel(channel));
}

void Audio::stop(int channel) {
  if (!isValid(channel, "stop")) return;
  m_kept[channel - 1].reset();
  if (!isAvailable()) return;
  if (holdsStream(channel)) {
    mixer().HaltMusic();
    m_streamChannel = 0;
  }
  mixer().HaltChannel(mixChannel(channel));
}

void Audio::stopAll() {
  m_kept.fill(std::nullopt);
  if (!isAvailable()) return;
  mixer().HaltMusic();
  m_streamChannel = 0;
  mixer().HaltChannel(-1);
}

void Audio::fadeOut(int channel, int ms) {
  if (!isValid(channel, "fade out")) return;
  m_kept[channel - 1].reset();  // it would be silent by the time a device comes back
  if (!isAvailable()) return;
  ms = checkedMs(ms, "fade-out");
  if (ms == 0) {
    stop(channel);
    return;
  }
  record(channel).fadeOutMs = ms;
  if (holdsStream(channel))
    mixer().FadeOutMusic(ms);
  else
    mixer().FadeOutChannel(mixChannel(channel), ms);
}

ChannelInfo Audio::channelInfo(int channel) const {
  if (!isValid(channel, "read")) return {};
  ChannelInfo info = record(channel);
  if (!isAvailable()) {
    const auto& kept = m_kept[channel - 1];
    if (kept) info.state = kept->paused ? ChannelState::Paused : ChannelState::Playing;
    return info;
  }
  info.state = holdsStream(channel) ? streamState() : chunkState(channel);
  return info;
}

void Audio::deviceLost() {
  if (!isAvailable()) return;
  for (int channel = 1; channel <= kChannels; ++channel) {
    ChannelInfo info = channelInfo(channel);
    m_kept[channel - 1].reset();
    if (info.forever && info.state != ChannelState::Stopped)
      m_kept[channel - 1] =
          Kept{.stream = info.stream, .paused = info.state == ChannelState::Paused};
  }
  m_sounds.dropDecodedAhead();  // decoded for the device that went
  m_device.close();
  m_streamChannel = 0;
  m_lost = true;
  trace("the audio device went away; the music waits for one to come back");
}

bool Audio::reopenDevice() {
  if (isAvailable()) return true;
  if (!m_device.reopen()) return false;
  m_lost = false;
  m_sounds.loadWaiting();
  for (int channel = 1; channel <= kChannels; ++channel)
    mixer().Volume(mixChannel(channel), mixVolume(record(channel).volume));
  restoreKept();
  return true;
}

void Audio::restoreKept() {
  for (int channel = 1; channel <= kChannels; ++channel) {
    auto kept = std::exchange(m_kept[channel - 1], std::nullopt);
    const LoadedSound* loaded = kept ? m_sounds.find(record(channel).sound) : nullptr;
    if (!loaded) continue;
    // A paused loop is silent anyway; a rise held by the pause would be heard at its resume.
    int fadeInMs = kept->paused ? 0 : kComebackFadeMs;
    if (!start(channel, *loaded, {.forever = true, .fadeInMs = fadeInMs})) {
      trace("\"" + loaded->name + "\" did not come back on channel " + std::to_string(channel));
      continue;
    }
    if (kept->paused) pause(channel);
  }
}

bool Audio::isValid(int channel, const char* operation) const {
  if (channel >= 1 && channel <= kChannels) return true;
  trace(std::string("cannot ") + operation + " channel " + std::to_string(channel) +
        ": channels are 1 to " + std::to_string(kChannels));
  return false;
}

// Without a device the decoders are not set up, and their errors would only mislead; while one
// is awaited, the sound waits for it.
std::optional<std::string> Audio::loadablePath(const std::string& name) const {
  if (!isAvailable() && !m_lost) {
    trace("no audio device, so \"" + name + "\" is not loaded");
    return std::nullopt;
  }
  auto found = m_assets.sound(name);
  if (found) return m_assets.path(*found);
  warnings::warn("sound file missing: " + name + " in " + m_assets.resources().root());
  return std::nullopt;
}

ChannelState Audio::chunkState(int channel) const {
  const LoadedSound* loaded = m_sounds.find(record(channel).sound);
  int mixed = mixChannel(channel);
  // The device is shared: what plays here may be another engine's sound.
  if (!loaded || !loaded->chunk || mixer().GetChunk(mixed) != loaded->chunk ||
      !mixer().Playing(mixed))
    return ChannelState::Stopped;
  return mixer().Paused(mixed) ? ChannelState::Paused : ChannelState::Playing;
}

ChannelState Audio::streamState() const {
  if (!mixer().PlayingMusic()) return ChannelState::Stopped;
  return mixer().PausedMusic() ? ChannelState::Paused : ChannelState::Playing;
}

void Audio::stopUsersOf(Sound sound) {
  for (int channel = 1; channel <= kChannels; ++channel)
    if (record(channel).sound == sound && channelInfo(channel).state != ChannelState::Stopped)
      stop(channel);
}

}  // namespace engine
