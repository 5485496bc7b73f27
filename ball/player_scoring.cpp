#include "game/event_log.h"
#include "game/fonts.h"
#include "game/game.h"
#include "objects/explosions.h"
#include "ball/player.h"
#include "objects/tags.h"
#include "engine/system/print_debug.h"

namespace zumbo {

namespace {

constexpr double kPopupSize = 16;
constexpr double kPopupMinScale = 0.01;
constexpr double kPopupGrowMs = 300;
constexpr double kPopupShrinkAfterMs = 700;
constexpr double kPopupRemoveAfterMs = 1400;
constexpr double kIceSettleMs = 200;
constexpr engine::Color kShadow{0, 0, 0, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};

}  // namespace

void Player::showScorePopup(int points, double x, double y) {
  m_scoredThisShot = true;
  auto& display = m_game.engine.display();
  std::string text = "+";
  text += std::to_string(points);
  auto shadow = display.newText(&levelLayer(), text, x + 1, y + 1, kDisplayFont, kPopupSize);
  auto label = display.newText(&levelLayer(), text, x, y, kDisplayFont, kPopupSize);
  shadow->color = kShadow;
  label->color = kGreen;
  m_scorePopups.insert(m_scorePopups.end(), {shadow, label});
  for (const auto& layer : {shadow, label}) {
    layer->xScale = layer->yScale = kPopupMinScale;
    tween(layer, {.time = kPopupGrowMs, .xScale = 1, .yScale = 1});
  }
  std::weak_ptr<engine::Text> weakShadow = shadow, weakLabel = label;
  after(kPopupShrinkAfterMs, [weakShadow, weakLabel](Player& p) {
    for (const auto& weak : {weakShadow, weakLabel}) {
      auto layer = weak.lock();
      if (!layer) continue;
      p.tween(layer, {.time = kPopupGrowMs, .xScale = kPopupMinScale, .yScale = kPopupMinScale},
              [weak](Player&) {
                if (auto l = weak.lock()) l->isVisible = false;
              });
    }
  });
  after(kPopupRemoveAfterMs, [weakShadow, weakLabel](Player&) {
    for (const auto& weak : {weakShadow, weakLabel})
      if (auto layer = weak.lock()) layer->removeSelf();
  });
}

void Player::hitIce(const engine::DisplayObjectPtr& ice) {
  if (!ice || ice->isRemoved()) return;
  IceHits& hits = ice->data<IceHits>();
  if (hits.animation.expired()) {
    auto held = m_game.ts ? m_game.ts->spriteWithUniqueName(tags::uniqueNameOf(ice)) : ice;
    hits.animation = loader::TSSprite::of(held);
  }
  auto animation = hits.animation.lock();
  if (!animation) {
    engine::print_debug::print_d("player: an ice block without its sprite");
    return;
  }
  int frame = animation->activeFrame();
  int points = m_game.run.iceHit(frame, hits.stopScoring);
  if (points > 0) showScorePopup(points, ice->x, ice->y);
  if (m_game.events)
    m_game.events->write("ice", {{"frame", static_cast<long long>(frame)},
                                 {"points", static_cast<long long>(points)}});
  std::weak_ptr<engine::DisplayObject> weakIce = ice;
  if (frame == 5) {
    after(0, [weakIce](Player& p) { p.breakIce(weakIce.lock()); });
    return;
  }
  animation->setNextFrame();
  // A block shown between two states completes its step a moment later.
  after(kIceSettleMs, [weakIce](Player&) {
    auto block = weakIce.lock();
    IceHits* state = block ? block->findData<IceHits>() : nullptr;
    auto handle = state ? state->animation.lock() : nullptr;
    if (handle && (handle->activeFrame() == 2 || handle->activeFrame() == 4))
      handle->setNextFrame();
  });
  m_game.sounds.play("player_ice_collision_1");
}

void Player::breakIce(const engine::DisplayObjectPtr& ice) {
  // A block broken by an earlier hit of the same moment is not touched again.
  if (!ice || ice->isRemoved()) return;
  m_game.sounds.play("player_ice_collision_2");
  if (isAnchoredTo(ice)) removeAnchor();
  std::string uniqueName = tags::uniqueNameOf(ice);
  double x = ice->x;
  double y = ice->y;
  removeFromLevel(ice);
  explode("breaker_emitter" + uniqueName, explosions::kBreaker, x, y);
}

}  // namespace zumbo
