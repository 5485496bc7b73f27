#pragma once

#include <random>

#include "engine/display/geometry.h"
#include "engine/particles/particle_type.h"

namespace engine {

/// One live particle, in the coordinates of its emitter's parent.
struct Particle {
  double x = 0;
  double y = 0;
  double heading = 0;  ///< degrees, 0 up, clockwise
  double speed = 0;    ///< points per second along the heading
  double fall = 0;     ///< points per second downward, gathered from the weight
  double rotation = 0;
  double alpha = 1;
  double scale = 1;
  double age = 0;  ///< ms
};

using ParticleRandom = std::mt19937;

/// A new particle of `type` from an emitter at `origin` pointing along `direction`.
Particle spawnParticle(const ParticleType& type, Point origin, double direction,
                       double emitterRotation, ParticleRandom& random);
/// Moves, turns, fades and scales the particle by `ms` of its life.
void advanceParticle(Particle& p, const ParticleType& type, double ms);
/// Its life time is not over yet.
inline bool isAlive(const Particle& p, const ParticleType& type) {
  return p.age < type.lifeTime;
}

}  // namespace engine
