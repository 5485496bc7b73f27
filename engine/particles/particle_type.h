#pragma once

#include <limits>
#include <memory>
#include <string>

#include "engine/display/display_object.h"
#include "engine/render/bitmap.h"

namespace engine {

enum class EmissionShape {
  Point,  ///< born within the radius around the emitter
  Line,   ///< born on a line through the emitter, across its direction, radius to each side
};

/// The settings of one kind of particle. Directions and rotations are degrees clockwise with 0
/// pointing up. Variations add a random amount from 0 to the variation, except direction and
/// rotation, which spread evenly to both sides. velocityChange and weight are tuned per 1/30 s,
/// as effect tables of 30-tick games are; they are applied by elapsed time.
struct ParticleType {
  static constexpr double kNever = std::numeric_limits<double>::infinity();

  std::string image;       ///< image name, found by the asset lookup ("effect_snow.png")
  double imageWidth = 32;  ///< points, before the particle's scale
  double imageHeight = 32;
  double velocityStart = 0;  ///< points per second
  double velocityVariation = 0;
  double velocityChange = 0;  ///< points per second gained every 1/30 s; speed stops at 0
  double directionVariation = 0;
  double alphaStart = 1;
  double alphaVariation = 0;
  double fadeInSpeed = 0;        ///< alpha per second before the fade-out delay, up to 1
  double fadeOutSpeed = 0;       ///< alpha per second from the fade-out delay on (negative fades)
  double fadeOutDelay = kNever;  ///< ms after birth
  double scaleStart = 1;
  double scaleVariation = 0;
  double scaleInSpeed = 0;   ///< scale per second before the scale-out delay, up to 1
  double scaleOutSpeed = 0;  ///< scale per second from the scale-out delay on; scale stops at 0
  double scaleOutDelay = kNever;        ///< ms after birth
  double rotationVariation = 0;         ///< spread of the start rotation
  double rotationChange = 0;            ///< degrees per second
  bool followsEmitterRotation = false;  ///< start rotation adds the emitter's rotation
  bool turnsToDirection = false;        ///< the rotation follows the direction of travel
  double weight = 0;  ///< downward pull: points per 1/30 s gained every 1/30 s (× 900 points/s²)
  EmissionShape emissionShape = EmissionShape::Point;
  double emissionRadius = 0;       ///< points
  bool killOutsideScreen = false;  ///< removed once wholly off the content area
  double lifeTime = 1000;          ///< ms
  BlendMode blendMode = BlendMode::Normal;
};

/// A defined particle type with its image (null when the image could not be loaded).
struct LoadedParticleType {
  ParticleType settings;
  BitmapPtr bitmap;
};

using ParticleTypePtr = std::shared_ptr<const LoadedParticleType>;

}  // namespace engine
