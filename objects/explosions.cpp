/*
 * Describes the particles of five explosion types and fires single explosions of them. defineTypes
 * registers each description under its constant; start then refers to a type by that name alone,
 * so the types must be defined on the same facility first. The three builders fill in a particle
 * type and touch no facility.
 */
#include "objects/explosions.h"

namespace zumbo::explosions {

namespace {

// The player, breaker and star explosions differ only in their image.
engine::ParticleType burst(std::string image, double size) {
  // One size serves as width and height, so the images are drawn square: 128 for player and
  // breaker, 86 for star. Everything else is shared, and a change here alters all three
  // explosions.
  return {.image = std::move(image),
          .imageWidth = size,
          .imageHeight = size,
          .velocityStart = 10,
          .velocityVariation = 10,
          .directionVariation = 360,
          .alphaStart = 0.55,
          .alphaVariation = 0.25,
          .fadeInSpeed = 0.5,
          .fadeOutSpeed = -1.75,
          .fadeOutDelay = 200,
          .scaleStart = 0.45,
          .scaleVariation = 0.15,
          .scaleInSpeed = 0.1,
          .rotationVariation = 360,
          .weight = 0.01,
          .emissionShape = engine::EmissionShape::Point,
          .killOutsideScreen = true,
          .lifeTime = 2000,
          .blendMode = engine::BlendMode::Add};
}

engine::ParticleType bomb(std::string image) {
  // Particles start at velocity 0, scale 0.05 and alpha 0.1, so the blast swells out of almost
  // nothing. Fading out (500) is set to begin before shrinking (1500), and both delays lie within
  // the lifeTime of 2000. The weight is negative, opposite in sign to the other types.
  return {.image = std::move(image),
          .imageWidth = 128,
          .imageHeight = 128,
          .velocityStart = 0,
          .velocityVariation = 25,
          .velocityChange = 1,
          .directionVariation = 360,
          .alphaStart = 0.1,
          .fadeInSpeed = 3,
          .fadeOutSpeed = -1.5,
          .fadeOutDelay = 500,
          .scaleStart = 0.05,
          .scaleVariation = 0.5,
          .scaleInSpeed = 0.5,
          .scaleOutSpeed = -0.75,
          .scaleOutDelay = 1500,
          .rotationVariation = 360,
          .rotationChange = 30,
          .weight = -0.02,
          .emissionShape = engine::EmissionShape::Point,
          .emissionRadius = 300,
          .killOutsideScreen = true,
          .lifeTime = 2000,
          .blendMode = engine::BlendMode::Add};
}

engine::ParticleType water(std::string image) {
  // Unlike the other types, this one emits from a line and varies its direction by 30 instead of
  // 360, which makes a narrow spray rather than a ring. It sets no blendMode and so keeps the
  // default of ParticleType.
  return {.image = std::move(image),
          .imageWidth = 32,
          .imageHeight = 32,
          .velocityStart = 250,
          .velocityVariation = 50,
          .velocityChange = -1.5,
          .directionVariation = 30,
          .alphaStart = 0,
          .fadeInSpeed = 1.5,
          .fadeOutSpeed = -1.75,
          .fadeOutDelay = 500,
          .scaleStart = 0.01,
          .scaleVariation = 1,
          .scaleInSpeed = 3,
          .scaleOutSpeed = 0,
          .scaleOutDelay = 500,
          .weight = 0.4,
          .emissionShape = engine::EmissionShape::Line,
          .emissionRadius = 0,
          .killOutsideScreen = false,
          .lifeTime = 500};
}

}  // namespace

void defineTypes(engine::ParticleFacility& particles) {
  particles.defineType(kBomb, bomb("explosion_bomb.png"));
  particles.defineType(kPlayer, burst("explosion_player.png", 128));
  particles.defineType(kBreaker, burst("explosion_breaker.png", 128));
  particles.defineType(kStar, burst("explosion_star.png", 86));
  particles.defineType(kWater, water("explosion_water.png"));
}

void start(engine::ParticleFacility& particles, engine::Group& group,
           const std::string& emitterName, const std::string& type, double x, double y) {
  constexpr double kDirection = 15;
  constexpr double kRate = 5;
  constexpr double kDuration = 500;
  // removeWhenFinished lets callers forget the emitter: nothing here keeps it for a later
  // clean-up.
  auto emitter = particles.newEmitter(emitterName, x, y, kDirection, /*looping=*/false,
                                      /*drawn=*/false, /*removeWhenFinished=*/true);
  group.insert(emitter);
  // attach and start find the emitter by name, so explosions that overlap need names of their own,
  // as breakIceBlock makes by appending the block's unique name.
  particles.attach(emitterName, type, kRate, kDuration, 0);
  particles.start(emitterName, engine::EmissionMode::OneShot);
}

}  // namespace zumbo::explosions
