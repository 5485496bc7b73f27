#pragma once

#include "game/game.h"

namespace zumbo {

/// Four black bands 200 points wide around the world, in front of everything in the level
/// group so far: what a drag past the world's edges shows.
void addBlackFrame(Game& game);

}  // namespace zumbo
