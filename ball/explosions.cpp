/*
 * Describes the particle looks of the explosions and fires them through short-lived emitters. The
 * types have to be defined before an explosion starts, because start refers to them only by name.
 * Three looks share one recipe with their own image and size, while the bomb and the water splash
 * each have a recipe of their own.
 */
#include "ball/explosions.h"

namespace zumbo::explosions {

namespace {

// The player, breaker and star explosions differ only in their image.
engine::ParticleType burst(std::string image, double size) {
  engine::ParticleType t;
  t.image = std::move(image);
  t.imageWidth = t.imageHeight = size;
  t.velocityStart = 10;
  t.velocityVariation = 10;
  t.directionVariation = 360;
  t.alphaStart = 0.55;
  t.alphaVariation = 0.25;
  t.fadeInSpeed = 0.5;
  t.fadeOutSpeed = -1.75;
  t.fadeOutDelay = 200;
  t.scaleStart = 0.45;
  t.scaleVariation = 0.15;
  t.scaleInSpeed = 0.1;
  t.rotationVariation = 360;
  t.weight = 0.01;
  t.emissionShape = engine::EmissionShape::Point;
  t.killOutsideScreen = true;
  t.lifeTime = 2000;
  // Additive blending brightens overlapping particles, so a burst glows most where they crowd
  // together.
  t.blendMode = engine::BlendMode::Add;
  return t;
}

engine::ParticleType bomb(std::string image) {
  engine::ParticleType t;
  t.image = std::move(image);
  t.imageWidth = t.imageHeight = 128;
  t.velocityStart = 0;
  t.velocityVariation = 25;
  t.velocityChange = 1;
  t.directionVariation = 360;
  // The bomb begins almost transparent and relies on the fade-in below to become clearly visible.
  t.alphaStart = 0.1;
  t.fadeInSpeed = 3;
  t.fadeOutSpeed = -1.5;
  t.fadeOutDelay = 500;
  t.scaleStart = 0.05;
  t.scaleVariation = 0.5;
  t.scaleInSpeed = 0.5;
  t.scaleOutSpeed = -0.75;
  t.scaleOutDelay = 1500;
  t.rotationVariation = 360;
  t.rotationChange = 30;
  // The sign is opposite to the weight of the other types, so these particles drift the other way.
  t.weight = -0.02;
  t.emissionShape = engine::EmissionShape::Point;
  t.emissionRadius = 300;
  t.killOutsideScreen = true;
  t.lifeTime = 2000;
  t.blendMode = engine::BlendMode::Add;
  return t;
}

engine::ParticleType water(std::string image) {
  engine::ParticleType t;
  t.image = std::move(image);
  t.imageWidth = t.imageHeight = 32;
  t.velocityStart = 250;
  t.velocityVariation = 50;
  t.velocityChange = -1.5;
  // A spread of 30, against 360 for the other types, keeps the splash in a narrow jet instead of a
  // full circle.
  t.directionVariation = 30;
  t.alphaStart = 0;
  t.fadeInSpeed = 1.5;
  t.fadeOutSpeed = -1.75;
  t.fadeOutDelay = 500;
  t.scaleStart = 0.01;
  t.scaleVariation = 1;
  t.scaleInSpeed = 3;
  t.scaleOutSpeed = 0;
  t.scaleOutDelay = 500;
  t.weight = 0.4;
  t.emissionShape = engine::EmissionShape::Line;
  t.emissionRadius = 0;
  t.killOutsideScreen = false;
  // A quarter of the 2000 the other types get, so a splash is over quickly.
  t.lifeTime = 500;
  return t;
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
  // The calls to attach and start below find the emitter by its name; the returned object is
  // needed only to place it in the group.
  auto emitter = particles.newEmitter(emitterName, x, y, kDirection, /*looping=*/false,
                                      /*drawn=*/false, /*removeWhenFinished=*/true);
  group.insert(emitter);
  particles.attach(emitterName, type, kRate, kDuration, 0);
  particles.start(emitterName, engine::EmissionMode::OneShot);
}

}  // namespace zumbo::explosions
