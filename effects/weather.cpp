/*
 * Maps a weather name to a ready set of emission settings. Each table row joins the names, rate
 * and image with a function that builds the particle type once the world's width is known. Those
 * functions start from a common base and then set what differs, leaving other fields at their
 * defaults.
 */
#include "effects/weather.h"

#include <array>

namespace zumbo {

namespace {

// Every weather is born along a line across the whole world's top and lives off screen too.
engine::ParticleType acrossTheWorld(const std::string& image, double worldWidth) {
  engine::ParticleType t;
  t.image = image;
  // Particles are born invisible, so each weather needs a positive fade-in speed to be seen at
  // all.
  t.alphaStart = 0;
  t.emissionShape = engine::EmissionShape::Line;
  // The radius reaches to both sides of the emitter, which Effects places at mid-world. A width of
  // 960 gives 480, covering 0 to 960.
  t.emissionRadius = worldWidth / 2;
  t.killOutsideScreen = false;
  return t;
}

engine::ParticleType snow(const std::string& image, double worldWidth) {
  engine::ParticleType t = acrossTheWorld(image, worldWidth);
  t.imageWidth = t.imageHeight = 128;
  t.velocityStart = 75;
  t.velocityVariation = 100;
  t.directionVariation = 45;
  t.fadeInSpeed = 2;
  t.fadeOutSpeed = -1;
  t.fadeOutDelay = 3000;
  t.scaleStart = 0.25;
  t.scaleVariation = 1;
  t.scaleInSpeed = 0.25;
  t.rotationChange = 30;
  t.weight = 0.02;
  t.lifeTime = 4000;
  t.followsEmitterRotation = false;
  t.blendMode = engine::BlendMode::Add;
  return t;
}

engine::ParticleType smoke(const std::string& image, double worldWidth) {
  engine::ParticleType t = acrossTheWorld(image, worldWidth);
  t.imageWidth = t.imageHeight = 128;
  t.velocityStart = 25;
  t.velocityVariation = 25;
  t.alphaVariation = 0;
  t.fadeInSpeed = 0.05;
  t.fadeOutSpeed = -0.001;
  t.fadeOutDelay = 2000;
  t.scaleStart = 0.5;
  t.scaleVariation = 1.5;
  t.rotationVariation = 360;
  t.rotationChange = 10;
  t.weight = 0;
  t.lifeTime = 20000;
  return t;
}

engine::ParticleType clouds(const std::string& image, double worldWidth) {
  engine::ParticleType t = acrossTheWorld(image, worldWidth);
  t.imageWidth = t.imageHeight = 256;
  t.velocityStart = 0;
  t.fadeInSpeed = 0.2;
  t.fadeOutSpeed = -0.5;
  t.fadeOutDelay = 2000;
  t.scaleStart = 1;
  t.scaleVariation = 1.5;
  t.rotationVariation = 360;
  t.rotationChange = 10;
  t.weight = 0;
  t.lifeTime = 20000;
  return t;
}

struct Named {
  std::string_view name;
  Weather weather;
};

// The rows hold string literals and plain function pointers, so copies handed out stay valid for
// the whole run.
constexpr std::array<Named, 3> kWeathers = {{
    {"snow", {"SnowEmmiter", "Snow", 15, snow, "effect_snow.png"}},
    {"smoke", {"SmokeEmmiter", "Smoke", 2, smoke, "effect_smoke.png"}},
    {"clouds", {"CloudsEmmiter", "Clouds", 2, clouds, "effect_clouds.png"}},
}};

}  // namespace

std::optional<Weather> weather(std::string_view name) {
  // The match is exact, including case: "snow" is found, "Snow" is not.
  for (const Named& n : kWeathers)
    if (n.name == name) return n.weather;
  return std::nullopt;
}

}  // namespace zumbo
