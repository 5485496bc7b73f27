#pragma once

#include <string>

#include "engine/display/group.h"
#include "engine/particles/particle_facility.h"

namespace zumbo::explosions {

inline constexpr const char* kBomb = "explosion_bomb";
inline constexpr const char* kPlayer = "explosion_player";
inline constexpr const char* kBreaker = "explosion_breaker";
inline constexpr const char* kStar = "explosion_star";
inline constexpr const char* kWater = "explosion_water";

/// Defines the five explosion particle types, their images found by name.
void defineTypes(engine::ParticleFacility& particles);

/// One explosion: a one-shot, undrawn emitter named `emitterName` at (x, y) in `group`, which
/// sends one burst of `type` and goes when it has finished.
void start(engine::ParticleFacility& particles, engine::Group& group,
           const std::string& emitterName, const std::string& type, double x, double y);

}  // namespace zumbo::explosions
