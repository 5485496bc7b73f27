#include "objects/ice_block.h"

#include "objects/level_object.h"

namespace zumbo {

namespace {

struct IceKind {
  loader::Tessaro_TAG tag;
  int frame;
};
// The ball's hits advance the frame and break the block at 5.
constexpr IceKind kIceKinds[] = {
    {loader::BREAKER1, 1}, {loader::BREAKER3, 3}, {loader::BREAKER5, 5}};

}  // namespace

void prepareIceBlocks(Game& game) {
  for (const IceKind& kind : kIceKinds) {
    for (const auto& ice : taggedSprites(game, kind.tag)) {
      setFrame(ice, kind.frame);
      attachHandler<IceBlockState>(game, ice, on_ice_collision);
    }
  }
}

void detachIceBlocks(Game& game) {
  for (const IceKind& kind : kIceKinds)
    for (const auto& ice : taggedSprites(game, kind.tag)) detachHandler<IceBlockState>(ice);
}

void on_ice_collision(Game& game, const engine::CollisionEvent& event) {
  soundIfMoving(game, event, "ice_other_collison");
}

}  // namespace zumbo
