#pragma once

#include "game/game.h"

namespace zumbo {

// A star: it shows one of its six frames, chosen at random.

/// Every star of the level shows one of its six frames, chosen at random.
void prepareStars(Game& game);

}  // namespace zumbo
