/*
 * Gives stars their random look and carries out their taking, from the run's points to the exit.
 */
#include "objects/star.h"

#include "game/event_log.h"
#include "objects/explosions.h"
#include "objects/level_object.h"
#include "objects/tags.h"

namespace zumbo {

namespace {

constexpr int kStarFrames = 6;

}  // namespace

void prepareStars(Game& game) {
  for (const auto& star : taggedSprites(game, loader::STAR))
    setFrame(star, game.random.uniformInt(1, kStarFrames));
}

void takeStar(Game& game, const engine::DisplayObjectPtr& star, BallEffects& ball) {
  int points = game.run.starTaken();
  // Name and position are copied while the star is still in the level, since the explosion and
  // popup need them after its removal.
  std::string uniqueName = tags::uniqueNameOf(star);
  double x = star->x;
  double y = star->y;
  removeFromLevel(game, star);
  ball.explode("star_emitter" + uniqueName, explosions::kStar, x, y);
  ball.showScorePopup(points, x, y);
  if (game.events) game.events->write("star", {{"points", static_cast<long long>(points)}});
  game.sounds.play("player_star_collision");
  // `starTaken` ran first, so this star is already counted here.
  if (game.run.allStarsTaken()) ball.openExit();
}

}  // namespace zumbo
