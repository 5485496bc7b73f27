#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/game.h"
#include "game/levels.h"

namespace zumbo {

/// Builds the strips of a level into the level group and lists them in `game.parallax` (empty
/// without strips): two images a world's width apart along the world's bottom; the second
/// strip is water, a sensor body named "water" on each of its images.
void buildParallaxStrips(Game& game, std::optional<std::span<const ParallaxStrip>> records);

/// One frame of the strip scroll: each strip moves by its speed and wraps round after
/// 2 × `world_W`, so its two images follow each other.
void move_parallax(std::vector<ParallaxStripState>& strips, double world_W);

}  // namespace zumbo
