#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "engine/system/print_debug.h"

namespace engine {

namespace {

constexpr int kChunkFrames = 1024;

// Starts SDL's audio; a silent output takes the dummy driver whatever the environment names.
bool startAudioSystem(AudioOutput output) {
  if (output == AudioOutput::Silent)
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!started) print_debug::print_d(std::string("audio: no audio system: ") + SDL_GetError());
  if (output == AudioOutput::Silent) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  return started;
}

}  // namespace

AudioDevice::AudioDevice(AudioOutput output) {
  if (output == AudioOutput::None) return;
  if (!startAudioSystem(output)) return;
  m_audioSystem = true;
  if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0)
    print_debug::print_d(std::string("audio: no MP3 decoder: ") + Mix_GetError());
  // No allowed changes: SDL converts for the hardware, so the mixer always runs at exactly this
  // rate and format, and a second opening matches the first and only counts up.
  if (Mix_OpenAudioDevice(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkFrames, nullptr, 0) != 0) {
    print_debug::print_d(std::string("audio: no audio device: ") + Mix_GetError());
    return;
  }
  m_open = true;
  Mix_AllocateChannels(kChannels);
}

AudioDevice::~AudioDevice() {
  // No Mix_Quit: it would unload the decoders under every other holder of the device; they stay
  // loaded for the life of the process.
  if (m_open) Mix_CloseAudio();
  if (m_audioSystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
