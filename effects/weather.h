#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/particles/particle_type.h"

namespace zumbo {

/// One weather effect: its emitter, its particle type and how many particles a second.
struct Weather {
  std::string_view emitterName;
  std::string_view typeName;
  double rate;
  /// The particle type for a world `worldWidth` wide; `image` is the type's image name.
  engine::ParticleType (*type)(const std::string& image, double worldWidth);
  std::string_view image;
};

/// The weather of `name` ("snow", "smoke", "clouds"), or nothing for any other name.
std::optional<Weather> weather(std::string_view name);

}  // namespace zumbo
