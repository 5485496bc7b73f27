#pragma once

#include <SDL_mixer.h>

namespace engine {

// The SDL_mixer functions the engine calls.
#define ENGINE_MIXER_FUNCTIONS(X)                                                                 \
  X(AllocateChannels)                                                                             \
  X(CloseAudio)                                                                                   \
  X(FadeInChannel) X(FadeInMusic) X(FadeOutChannel) X(FadeOutMusic) X(FreeChunk) X(FreeMusic)     \
      X(GetChunk) X(HaltChannel) X(HaltMusic) X(Init) X(LoadMUS) X(LoadWAV_RW) X(OpenAudioDevice) \
          X(Pause) X(PauseMusic) X(Paused) X(PausedMusic) X(PlayChannel) X(Playing)               \
              X(PlayingMusic) X(Resume) X(ResumeMusic) X(RewindMusic) X(Volume) X(VolumeMusic)

/// SDL_mixer, loaded when the engine first asks for it rather than with the program: with its
/// decoders it is a quarter of the libraries the program would load, and a game without sound
/// (a headless replay, a solver's tries) never needs it. Each member is the function of the
/// same name without its "Mix_".
struct MixerLibrary {
#define ENGINE_MIXER_MEMBER(name) decltype(&::Mix_##name) name = nullptr;
  ENGINE_MIXER_FUNCTIONS(ENGINE_MIXER_MEMBER)
#undef ENGINE_MIXER_MEMBER
  /// False when the library could not be loaded (told once): then every function does nothing
  /// and answers 0 or null, as for a device that never opens.
  bool loaded = false;
};

/// The process's SDL_mixer, loaded at the first call.
const MixerLibrary& mixer();

}  // namespace engine
