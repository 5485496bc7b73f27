/*
 * Sets up the sprites a level marks by tag, and takes their handlers off again. Each step asks the
 * loader in game.ts afresh for the sprites of a tag and passes them on to the spring, ice or crate
 * code, or sets a frame itself. detachTaggedHandlers finds its sprites the same way, so it must
 * run while the loader still holds them.
 */
#include "level/tagged_objects.h"

#include "level/ice_and_crates.h"
#include "level/springs.h"
#include "loader/ts_sprite.h"

namespace zumbo {

namespace {

constexpr int kStarFrames = 6;

struct IceKind {
  loader::Tessaro_TAG tag;
  int frame;
};
// The ball's hits advance the frame and break the block at 5.
constexpr IceKind kIceKinds[] = {
    {loader::BREAKER1, 1}, {loader::BREAKER3, 3}, {loader::BREAKER5, 5}};

// Without a loader the list is empty, so set-up and teardown then do nothing.
std::vector<engine::DisplayObjectPtr> tagged(Game& game, int tag) {
  return game.ts ? game.ts->spritesWithTag(tag) : std::vector<engine::DisplayObjectPtr>{};
}

// Tagged objects that are no TSSprite are passed over.
void setFrame(const engine::DisplayObjectPtr& object, int frame) {
  if (auto sprite = loader::TSSprite::of(object)) sprite->setFrame(frame);
}

}  // namespace

void prepareStars(Game& game) {
  for (const auto& star : tagged(game, loader::STAR))
    setFrame(star, game.random.uniformInt(1, kStarFrames));
}

void prepareSprings(Game& game) {
  for (const auto& spring : tagged(game, loader::SPRING)) prepareSpring(game, spring);
}

void prepareIce(Game& game) {
  for (const IceKind& kind : kIceKinds) {
    for (const auto& ice : tagged(game, kind.tag)) {
      setFrame(ice, kind.frame);
      attachIceHandler(game, ice);
    }
  }
}

void prepareCrates(Game& game) {
  for (const auto& crate : tagged(game, loader::CRATE)) attachCrateHandler(game, crate);
}

void detachTaggedHandlers(Game& game) {
  for (const auto& spring : tagged(game, loader::SPRING)) detachSpring(spring);
  for (const IceKind& kind : kIceKinds)
    for (const auto& ice : tagged(game, kind.tag)) detachIceHandler(ice);
  for (const auto& crate : tagged(game, loader::CRATE)) detachCrateHandler(crate);
}

}  // namespace zumbo
