#pragma once

#include <vector>

#include "console/hud_layout.h"
#include "game/levels.h"
#include "level/start_card_place.h"

namespace zumbo {

class Game;

/// Where the running level's ball (from its start in `record`), stars and teleport stand on the
/// screen in the camera's first views (the ball in their middle, held within the world), at
/// the start and once the ball has come down on what lies under it: what the start card must
/// leave in sight.
std::vector<hud::ScreenRect> mustSeeAtFirstView(const Game& game, const LevelRecord& record);

/// The start card of `record` (its titles, and its goals plate when `withGoals`) as it stands
/// on the first view of the level being built, and its plates' rectangles on the screen.
struct StartCard {
  StartCardLayout layout;
  std::vector<hud::ScreenRect> plates;
};
StartCard planStartCard(const Game& game, const LevelRecord& record, bool withGoals);

}  // namespace zumbo
