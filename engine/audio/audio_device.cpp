#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>
#include <utility>

#include "engine/audio/alsa_messages.h"
#include "engine/audio/mixer_library.h"
#include "engine/system/print_debug.h"
#include "engine/system/warnings.h"

namespace engine {

namespace {

constexpr int kChunkFrames = 1024;

// The one mixer device of the process and the engines that hold it.
struct SharedMixer {
  int holders = 0;
  bool open = false;
};

SharedMixer& sharedMixer() {
  static SharedMixer shared;
  return shared;
}

// Starts SDL's audio; a silent output takes the dummy driver whatever the environment names.
bool startAudioSystem(AudioOutput output, bool quiet) {
  if (output == AudioOutput::Silent)
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!started && !quiet)
    warnings::warn(std::string("no sound: SDL's audio did not start (") + SDL_GetError() + ")");
  if (output == AudioOutput::Silent) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  return started;
}

bool openMixer(bool quiet) {
  if (!mixer().loaded) return false;  // told when it was looked for
  if ((mixer().Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0 && !quiet)
    warnings::warn(std::string("no music: SDL_mixer has no MP3 decoder (") + Mix_GetError() + ")");
  // No allowed changes: SDL converts for the hardware, so the mixer always runs at exactly this
  // rate and format, and sounds decoded for one opening play on the next.
  if (mixer().OpenAudioDevice(AudioDevice::kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkFrames, nullptr,
                              0) != 0) {
    if (!quiet)
      warnings::warn(std::string("no sound output (") + Mix_GetError() +
                     "); the game plays silent until one comes");
    return false;
  }
  mixer().AllocateChannels(AudioDevice::kChannels);
  return true;
}

}  // namespace

AudioDevice::AudioDevice(AudioOutput output) : m_output(output) {
  if (output == AudioOutput::None) return;
  if (output == AudioOutput::Device) quietAlsaMessages();
  join();
}

AudioDevice::~AudioDevice() {
  // No Mix_Quit: it would unload the decoders under every other holder of the device; they stay
  // loaded for the life of the process.
  SharedMixer& shared = sharedMixer();
  if (m_holding && --shared.holders == 0 && shared.open) {
    mixer().CloseAudio();
    shared.open = false;
  }
  if (m_audioSystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::isOpen() const {
  return m_holding && sharedMixer().open;
}

void AudioDevice::close() {
  SharedMixer& shared = sharedMixer();
  if (!shared.open) return;
  mixer().CloseAudio();
  shared.open = false;
}

bool AudioDevice::reopen() {
  if (m_output == AudioOutput::None) return false;
  return join();
}

bool AudioDevice::join() {
  // The game keeps looking for a device that is not there: it says so once, not at every look.
  const bool quiet = std::exchange(m_failed, true);
  if (!m_audioSystem) m_audioSystem = startAudioSystem(m_output, quiet);
  if (!m_audioSystem) return false;
  SharedMixer& shared = sharedMixer();
  if (!shared.open && !(shared.open = openMixer(quiet))) return false;
  m_failed = false;
  if (!m_holding) ++shared.holders;
  m_holding = true;
  return true;
}

}  // namespace engine
