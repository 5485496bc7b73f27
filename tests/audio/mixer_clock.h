#pragma once

namespace audio_testing {

/// For `ms` of real time from its making, SDL_GetTicks() reads 0 for the whole test program,
/// SDL_mixer included, as it does in the first millisecond after SDL starts; after that it
/// reads the real clock again. This program defines SDL_GetTicks itself, ahead of SDL's.
class TicksReadZero {
 public:
  explicit TicksReadZero(int ms);
  ~TicksReadZero();
  TicksReadZero(const TicksReadZero&) = delete;
  TicksReadZero& operator=(const TicksReadZero&) = delete;
};

}  // namespace audio_testing
