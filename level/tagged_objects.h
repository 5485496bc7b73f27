#pragma once

#include "game/game.h"

namespace zumbo {

// The level's set-up of the loader's tagged sprites, and their teardown.

/// Every star shows one of its six frames, chosen at random.
void prepareStars(Game& game);
/// Every spring is armed, gets its plate and `on_spring_collision`.
void prepareSprings(Game& game);
/// Ice blocks show frame 1, 3 or 5 by their tag and get `on_ice_collision`.
void prepareIce(Game& game);
/// Crates get `on_crate_collision`.
void prepareCrates(Game& game);
/// Takes the three collision handlers off every tagged sprite: springs, ice, then crates.
void detachTaggedHandlers(Game& game);

}  // namespace zumbo
