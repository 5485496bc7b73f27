/*
 * Shows the points just won as green text over a black copy set one unit right and down, which
 * grows in, shrinks away and is removed. showScorePopup starts the growth and leaves the rest to
 * two timers counted from the same call. It also marks the shot as scored, which reactAtRest reads
 * to choose the face animation.
 */
#include "game/fonts.h"
#include "game/game.h"
#include "ball/player.h"

namespace zumbo {

namespace {

constexpr double kPopupSize = 16;
constexpr double kPopupMinScale = 0.01;
constexpr double kPopupGrowMs = 300;
// Growth ends at 300 ms; shrinking runs from 700 to 1000 ms and ends by hiding the text, so the
// removal at 1400 ms finds it already invisible.
constexpr double kPopupShrinkAfterMs = 700;
constexpr double kPopupRemoveAfterMs = 1400;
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
  // The timers hold the texts weakly and skip one that no longer exists.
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

}  // namespace zumbo
