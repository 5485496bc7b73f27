#include "mixer_clock.h"

#include <SDL.h>

#include <atomic>

namespace {

// Read by the mixer's thread as well.
std::atomic<Uint64> g_zeroUntil{0};

}  // namespace

// Found before SDL's own by every caller in this program (SDL_mixer calls it through its PLT).
extern "C" Uint32 SDL_GetTicks(void) {
  Uint64 now = SDL_GetTicks64();
  return now < g_zeroUntil.load() ? 0 : static_cast<Uint32>(now);
}

namespace audio_testing {

TicksReadZero::TicksReadZero(int ms) {
  g_zeroUntil = SDL_GetTicks64() + static_cast<Uint64>(ms);
}

TicksReadZero::~TicksReadZero() {
  g_zeroUntil = 0;
}

}  // namespace audio_testing
