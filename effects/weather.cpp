/*
 * Turns a weather name into a recipe for particles by searching a constant table. A row carries
 * the emitter and type names, the rate, the image and a pointer to a builder function;
 * Effects::setEffects calls that builder with the image and the world's width. The builders set
 * what differs between the weathers and pass the result through acrossTheWorld, which adds what
 * they share.
 */
#include "effects/weather.h"

#include <array>

namespace zumbo {

namespace {

// Every weather is born along a line across the whole world's top and lives off screen too.
engine::ParticleType acrossTheWorld(engine::ParticleType t, double worldWidth) {
  // These assignments come after the builder's own values and overwrite them. Particles start
  // invisible, so each builder needs a fadeInSpeed for them to appear.
  t.alphaStart = 0;
  t.emissionShape = engine::EmissionShape::Line;
  // Half the width, because the emitter sits at the middle of the world: in a world 1000 wide, 500
  // to each side of x = 500.
  t.emissionRadius = worldWidth / 2;
  // The weather scrolls with the world, so particles born beyond the screen's edge must survive
  // until they come into view.
  t.killOutsideScreen = false;
  return t;
}

// The one weather here with a weight, a direction spread and additive blending. Its fade-out delay
// of 3000 lies inside the life of 4000, which leaves the last quarter for fading.
engine::ParticleType snow(const std::string& image, double worldWidth) {
  return acrossTheWorld({.image = image,
                         .imageWidth = 128,
                         .imageHeight = 128,
                         .velocityStart = 75,
                         .velocityVariation = 100,
                         .directionVariation = 45,
                         .fadeInSpeed = 2,
                         .fadeOutSpeed = -1,
                         .fadeOutDelay = 3000,
                         .scaleStart = 0.25,
                         .scaleVariation = 1,
                         .scaleInSpeed = 0.25,
                         .rotationChange = 30,
                         .followsEmitterRotation = false,
                         .weight = 0.02,
                         .lifeTime = 4000,
                         .blendMode = engine::BlendMode::Add},
                        worldWidth);
}

// Fades in at 0.05, the slowest of the three, and has no weight, so the smoke builds up gradually.
engine::ParticleType smoke(const std::string& image, double worldWidth) {
  return acrossTheWorld({.image = image,
                         .imageWidth = 128,
                         .imageHeight = 128,
                         .velocityStart = 25,
                         .velocityVariation = 25,
                         .alphaVariation = 0,
                         .fadeInSpeed = 0.05,
                         .fadeOutSpeed = -0.001,
                         .fadeOutDelay = 2000,
                         .scaleStart = 0.5,
                         .scaleVariation = 1.5,
                         .rotationVariation = 360,
                         .rotationChange = 10,
                         .weight = 0,
                         .lifeTime = 20000},
                        worldWidth);
}

// With a start velocity and weight of 0, what is set here to move a cloud is its rotation;
// velocityVariation keeps the default of ParticleType.
engine::ParticleType clouds(const std::string& image, double worldWidth) {
  return acrossTheWorld({.image = image,
                         .imageWidth = 256,
                         .imageHeight = 256,
                         .velocityStart = 0,
                         .fadeInSpeed = 0.2,
                         .fadeOutSpeed = -0.5,
                         .fadeOutDelay = 2000,
                         .scaleStart = 1,
                         .scaleVariation = 1.5,
                         .rotationVariation = 360,
                         .rotationChange = 10,
                         .weight = 0,
                         .lifeTime = 20000},
                        worldWidth);
}

// The lookup key is kept apart from the particle type's name: "snow" finds the weather whose type
// is "Snow".
struct Named {
  std::string_view name;
  Weather weather;
};

constexpr std::array<Named, 3> kWeathers = {{
    {"snow", {"SnowEmmiter", "Snow", 15, snow, "effect_snow.png"}},
    {"smoke", {"SmokeEmmiter", "Smoke", 2, smoke, "effect_smoke.png"}},
    {"clouds", {"CloudsEmmiter", "Clouds", 2, clouds, "effect_clouds.png"}},
}};

}  // namespace

std::optional<Weather> weather(std::string_view name) {
  // The match is exact, including case. The caller gets a copy, whose string views point to
  // literals and so stay valid.
  for (const Named& n : kWeathers)
    if (n.name == name) return n.weather;
  return std::nullopt;
}

}  // namespace zumbo
