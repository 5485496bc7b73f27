/*
 * Cracks ice blocks step by step under the ball's hits and blasts. The frame the sprite shows is
 * the block's damage: prepareIceBlocks sets it from the tag, and hitIceBlock scores it, then
 * either advances it or, at the breaking frame, schedules the break. The follow-up steps run on
 * the ball's timers and hold the block weakly, so one destroyed in the meantime is skipped.
 */
#include "objects/ice_block.h"

#include "engine/system/print_debug.h"
#include "game/event_log.h"
#include "loader/ts_sprite.h"
#include "objects/explosions.h"
#include "objects/level_object.h"
#include "objects/tags.h"

namespace zumbo {

namespace {

constexpr int kBreakingFrame = 5;
constexpr double kSettleMs = 200;

struct IceKind {
  loader::Tessaro_TAG tag;
  int frame;
};
// The ball's hits advance the frame and break the block at 5.
constexpr IceKind kIceKinds[] = {
    {loader::BREAKER1, 1}, {loader::BREAKER3, 3}, {loader::BREAKER5, 5}};

// The sprite the loader holds under the block's name, found at the first hit.
std::shared_ptr<loader::TSSprite> animationOf(Game& game, const engine::DisplayObjectPtr& ice,
                                              IceBlockState& state) {
  // When the lookup yields no TSSprite, the stored pointer stays empty and the next hit searches
  // again.
  if (state.animation.expired()) {
    auto held = game.ts ? game.ts->spriteWithUniqueName(tags::uniqueNameOf(ice)) : ice;
    state.animation = loader::TSSprite::of(held);
  }
  return state.animation.lock();
}

void logHit(Game& game, int frame, int points) {
  if (game.events)
    game.events->write("ice", {{"frame", static_cast<long long>(frame)},
                               {"points", static_cast<long long>(points)}});
}

// A block shown between two states (frame 2 or 4) completes its step.
void settle(const engine::DisplayObjectPtr& ice) {
  // Only frames 2 and 4 move on. If a second hit within 200 ms has already taken frame 2 to 3, the
  // first hit's timer finds 3 and changes nothing.
  IceBlockState* state = ice ? ice->findData<IceBlockState>() : nullptr;
  auto animation = state ? state->animation.lock() : nullptr;
  if (animation && (animation->activeFrame() == 2 || animation->activeFrame() == 4))
    animation->setNextFrame();
}

void breakIceBlock(Game& game, const engine::DisplayObjectPtr& ice, BallEffects& ball) {
  // A block broken by an earlier hit of the same moment is not touched again.
  if (!ice || ice->isRemoved()) return;
  game.sounds.play("player_ice_collision_2");
  ball.letGoOf(ice);
  // Name and position are read before the block leaves the level, as the explosion needs them
  // afterwards.
  std::string uniqueName = tags::uniqueNameOf(ice);
  double x = ice->x;
  double y = ice->y;
  removeFromLevel(game, ice);
  ball.explode("breaker_emitter" + uniqueName, explosions::kBreaker, x, y);
}

}  // namespace

bool isIceBlock(int tag) {
  return tag == loader::BREAKER1 || tag == loader::BREAKER3 || tag == loader::BREAKER5;
}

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

void hitIceBlock(Game& game, const engine::DisplayObjectPtr& ice, BallEffects& ball) {
  if (!ice || ice->isRemoved()) return;
  IceBlockState& state = ice->data<IceBlockState>();
  auto animation = animationOf(game, ice, state);
  if (!animation) {
    engine::print_debug::print_d("ice: a block without its sprite");
    return;
  }
  int frame = animation->activeFrame();
  // Scored by the frame shown before this hit changes it. breakScored goes along because several
  // hits can arrive at frame 5 before the scheduled break runs.
  int points = game.run.iceHit(frame, state.breakScored);
  if (points > 0) ball.showScorePopup(points, ice->x, ice->y);
  logHit(game, frame, points);
  std::weak_ptr<engine::DisplayObject> weakIce = ice;
  // A BREAKER1 block hit at intervals goes 1 to 2, settles at 3, goes to 4, settles at 5 and
  // breaks on the third hit; BREAKER3 takes two, BREAKER5 one.
  if (frame == kBreakingFrame) {
    // The break waits for the timer even at 0 ms, since touchedByBall goes on using the object
    // after this call.
    ball.later(0, [&game, weakIce](BallEffects& b) { breakIceBlock(game, weakIce.lock(), b); });
    return;
  }
  animation->setNextFrame();
  ball.later(kSettleMs, [weakIce](BallEffects&) { settle(weakIce.lock()); });
  game.sounds.play("player_ice_collision_1");
}

bool blastIceBlock(Game& game, const engine::DisplayObjectPtr& ice, long long blastId,
                   BallEffects& ball) {
  IceBlockState& state = ice->data<IceBlockState>();
  // One blast counts once per block: blast 7 hits, a repeat of 7 returns false, and blast 8 hits
  // again.
  if (state.lastBlast == blastId) return false;
  state.lastBlast = blastId;
  hitIceBlock(game, ice, ball);
  return true;
}

}  // namespace zumbo
