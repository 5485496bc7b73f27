#pragma once

#include "game/game.h"
#include "objects/ball_effects.h"

namespace zumbo {

// A star: it shows one of its six frames, chosen at random. The ball takes it: the run's
// `starTaken` gives its points, it goes in an explosion with its sound, and the last one
// opens the exit.

/// Every star of the level shows one of its six frames, chosen at random.
void prepareStars(Game& game);

/// The ball takes `star`: its points on show, a `star` event, its explosion and sound; the
/// exit opens when it was the last.
void takeStar(Game& game, const engine::DisplayObjectPtr& star, BallEffects& ball);

}  // namespace zumbo
