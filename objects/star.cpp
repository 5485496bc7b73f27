#include "objects/star.h"

#include "objects/level_object.h"

namespace zumbo {

namespace {

constexpr int kStarFrames = 6;

}  // namespace

void prepareStars(Game& game) {
  for (const auto& star : taggedSprites(game, loader::STAR))
    setFrame(star, game.random.uniformInt(1, kStarFrames));
}

}  // namespace zumbo
