#pragma once

#include <vector>

#include "console/hud_layout.h"

namespace zumbo {

class Game;

/// Where the running level's ball, stars and teleport stand on the screen in the camera's first
/// views (the ball's start in their middle, held within the world), at the start and once the
/// ball has come down on what lies under it: what the start card must leave in sight.
std::vector<hud::ScreenRect> mustSeeAtFirstView(const Game& game);

}  // namespace zumbo
