/*
 * Finds, reframes and removes a level's sprites and gives moving blocks their sound. Lookups and
 * removals go through the loader in `game.ts` while there is one; without it a lookup is empty and
 * a removal falls to the object itself.
 */
#include "objects/level_object.h"

#include <cmath>

#include "loader/ts_sprite.h"
#include "objects/tags.h"

namespace zumbo {

namespace {

constexpr double kAudibleSpeed = 30;

}  // namespace

std::vector<engine::DisplayObjectPtr> taggedSprites(Game& game, int tag) {
  return game.ts ? game.ts->spritesWithTag(tag) : std::vector<engine::DisplayObjectPtr>{};
}

void setFrame(const engine::DisplayObjectPtr& object, int frame) {
  if (auto sprite = loader::TSSprite::of(object)) sprite->setFrame(frame);
}

void removeFromLevel(Game& game, const engine::DisplayObjectPtr& sprite) {
  if (game.ts)
    game.ts->removeSpriteWithUniqueName(tags::uniqueNameOf(sprite));
  else
    sprite->removeSelf();
}

// Each axis is tested alone: (25, 25) stays silent although its length is about 35, while (0, -31)
// sounds.
bool isMovingAudibly(engine::Point v) {
  return std::abs(v.x) > kAudibleSpeed || std::abs(v.y) > kAudibleSpeed;
}

void soundIfMoving(Game& game, const engine::CollisionEvent& event, std::string_view sound) {
  if (!event.target || !event.other || event.other->name == "player") return;
  auto* body = event.target->attachment<engine::Body>();
  if (body && isMovingAudibly(body->linearVelocity())) game.sounds.play(sound);
}

}  // namespace zumbo
