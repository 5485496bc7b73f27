/*
 * Fills one process-wide table of SDL_mixer function pointers, from the linked symbols in a
 * browser build and from a library opened at run time elsewhere.
 */
#include "engine/audio/mixer_library.h"

#include "engine/system/late_library.h"

namespace engine {

namespace {

MixerLibrary load() {
  MixerLibrary library;
#ifdef __EMSCRIPTEN__
#define ENGINE_MIXER_LINKED(name) library.name = &::Mix_##name;
  ENGINE_MIXER_FUNCTIONS(ENGINE_MIXER_LINKED)
#undef ENGINE_MIXER_LINKED
  library.loaded = true;
#else
  // The library of the version the program was built with.
  LateLibrary late("libSDL2_mixer-2.0.so.0");
#define ENGINE_MIXER_FOUND(name) library.name = late.find<decltype(library.name)>("Mix_" #name);
  ENGINE_MIXER_FUNCTIONS(ENGINE_MIXER_FOUND)
#undef ENGINE_MIXER_FOUND
  library.loaded = late.complete("sound");
  if (library.loaded) return library;
// Members already found are overwritten too, so callers never meet a mix of real and absent
// functions.
#define ENGINE_MIXER_ABSENT(name) library.name = &Absent<decltype(library.name)>::call;
  ENGINE_MIXER_FUNCTIONS(ENGINE_MIXER_ABSENT)
#undef ENGINE_MIXER_ABSENT
#endif
  return library;
}

}  // namespace

const MixerLibrary& mixer() {
  // C++ runs this initializer once even when the decoding thread and the game's thread arrive
  // together.
  static const MixerLibrary library = load();
  return library;
}

}  // namespace engine
