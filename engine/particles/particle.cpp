/*
 * Gives a particle its random starting state and then moves it through time. spawnParticle draws
 * the state from the type's settings; advanceParticle applies one step of motion, rotation, fading
 * and scaling in place. The state lives in the particle and the generator passed in.
 */
#include "engine/particles/particle.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The tables' per-frame settings were tuned at 30 ticks a second.
constexpr double kTicksPerSecond = 30;

double radians(double degrees) {
  return degrees * M_PI / 180.0;
}

// 0 to `variation`.
double upTo(ParticleRandom& random, double variation) {
  // A zero variation draws no number, so the settings that vary decide how far the generator moves
  // on.
  if (variation == 0) return 0;
  return std::uniform_real_distribution<double>(0, 1)(random) * variation;
}

// −variation/2 to +variation/2.
double around(ParticleRandom& random, double variation) {
  return upTo(random, variation) - variation / 2;
}

Point birthOffset(const ParticleType& type, double direction, ParticleRandom& random) {
  double r = type.emissionRadius;
  if (r <= 0) return {};
  // Cosine and sine here lay the line across the heading: direction 0 (up) with radius 50 gives x
  // from −50 to 50 and y 0.
  if (type.emissionShape == EmissionShape::Line) {
    double along = around(random, 2 * r);
    return {std::cos(radians(direction)) * along, std::sin(radians(direction)) * along};
  }
  // Distance is drawn evenly, not by area, so births are denser near the centre.
  double angle = upTo(random, 360), distance = upTo(random, r);
  return {std::sin(radians(angle)) * distance, -std::cos(radians(angle)) * distance};
}

// The "in" phase brings a value up to full (1) and no further; one born above full keeps it.
double towardFull(double value, double change) {
  if (change <= 0) return std::max(0.0, value + change);
  return value >= 1 ? value : std::min(1.0, value + change);
}

// A value that moves at `inSpeed` per second until `delay` ms of age, then at `outSpeed`.
double phased(double value, double inSpeed, double outSpeed, double delay, double age, double ms,
              double high) {
  // Splits the step at the delay: age 450, delay 500 and ms 100 give 50 ms at inSpeed, then 50 at
  // outSpeed. An infinite delay leaves the whole step to inSpeed.
  double before = std::clamp(delay - age, 0.0, ms);
  value = towardFull(value, inSpeed * before / 1000);
  return std::clamp(value + outSpeed * (ms - before) / 1000, 0.0, high);
}

}  // namespace

Particle spawnParticle(const ParticleType& type, Point origin, double direction,
                       double emitterRotation, ParticleRandom& random) {
  Particle p;
  Point offset = birthOffset(type, direction, random);
  p.x = origin.x + offset.x;
  p.y = origin.y + offset.y;
  p.heading = direction + around(random, type.directionVariation);
  p.speed = std::max(0.0, type.velocityStart + upTo(random, type.velocityVariation));
  p.rotation = around(random, type.rotationVariation);
  if (type.followsEmitterRotation) p.rotation += emitterRotation;
  p.alpha = std::clamp(type.alphaStart + upTo(random, type.alphaVariation), 0.0, 1.0);
  p.scale = std::max(0.0, type.scaleStart + upTo(random, type.scaleVariation));
  return p;
}

void advanceParticle(Particle& p, const ParticleType& type, double ms) {
  if (ms <= 0) return;
  double s = ms / 1000;
  // Speed and fall change before the move, which uses the new values. A velocityChange of 2 adds
  // 60 points per second over one second.
  p.speed = std::max(0.0, p.speed + type.velocityChange * kTicksPerSecond * s);
  p.fall += type.weight * kTicksPerSecond * kTicksPerSecond * s;
  double vx = std::sin(radians(p.heading)) * p.speed;
  double vy = -std::cos(radians(p.heading)) * p.speed + p.fall;
  p.x += vx * s;
  p.y += vy * s;
  // The inverse of the heading formula above: moving right gives 90. A particle at rest has no
  // direction and turns by rotationChange instead.
  if (type.turnsToDirection && (vx != 0 || vy != 0))
    p.rotation = std::atan2(vx, -vy) * 180.0 / M_PI;
  else
    p.rotation += type.rotationChange * s;
  p.alpha = phased(p.alpha, type.fadeInSpeed, type.fadeOutSpeed, type.fadeOutDelay, p.age, ms, 1);
  p.scale = phased(p.scale, type.scaleInSpeed, type.scaleOutSpeed, type.scaleOutDelay, p.age, ms,
                   ParticleType::kNever);
  // Moves on last, because both phased calls need the age at the start of the step.
  p.age += ms;
}

}  // namespace engine
