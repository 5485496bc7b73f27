#include "level/goals_card.h"

#include "ball/player.h"
#include "engine/text/anchored_text.h"
#include "game/game.h"
#include "game/images.h"
#include "game/star_goals.h"

namespace zumbo {

namespace {

constexpr double kWidth = 330, kHeight = 26;
// Under the start titles, with which it makes the level's start card.
constexpr double kBelowTitles = 62;
constexpr double kPlateAlpha = 0.6;
constexpr double kShownMs = 6000, kFadeMs = 400;
constexpr double kStarWidth = 14, kStarHeight = 13;
constexpr double kTextSize = 12;

}  // namespace

GoalsCard::GoalsCard(Game& game, const LevelRecord& row) : m_game(game) {
  m_group = build(game, nullptr, row, game.W / 2, game.H / 2 + kBelowTitles);
  // Fades once the player has seen it a while, or at once when play begins.
  m_frameListener =
      game.engine.frameListeners().add([this, born = -1.0](const engine::FrameEvent& e) mutable {
        if (born < 0) born = e.time;
        const Player* ball = m_game.player.get();
        bool playing = ball && (ball->isAiming() || ball->isInFlight());
        if (playing) {
          // The start titles stand over the play too: they go as it begins.
          m_game.message.removeMessage();
          m_game.message.removeMessageExt();
        }
        if (playing || e.time - born >= kShownMs) fadeOut();
      });
}

GoalsCard::~GoalsCard() {
  remove();
}

engine::GroupPtr GoalsCard::build(Game& game, engine::Group* parent, const LevelRecord& row,
                                  double x, double y) {
  auto& display = game.engine.display();
  auto group = display.newGroup(parent);
  group->x = x;
  group->y = y;
  auto plate = display.newRect(group.get(), -kWidth / 2, -kHeight / 2, kWidth, kHeight);
  plate->fillColor = {0, 0, 0, 1};
  plate->alpha = kPlateAlpha;
  auto goals = star_goals::goalsOf(row);
  double column = kWidth / 3;
  for (int i = 0; i < 3; ++i) {
    double left = -kWidth / 2 + column * i + 8;
    auto star = newImage(game, group.get(), "menu_ico_star_2-2.png", kStarWidth, kStarHeight);
    if (star) star->x = left + kStarWidth / 2, star->y = 0;
    engine::newAnchoredText(display, {.text = goals[static_cast<std::size_t>(i)],
                                      .x = left + kStarWidth + 4,
                                      .y = 0,
                                      .font = engine::FontLibrary::kSystemBold,
                                      .size = kTextSize,
                                      .align = engine::TextAlign::Left,
                                      .parent = group.get()});
  }
  return group;
}

void GoalsCard::fadeOut() {
  if (m_fading || !m_group) return;
  m_fading = true;
  m_game.engine.frameListeners().remove(m_frameListener);
  m_frameListener = 0;
  m_fade.store("fade", m_game.engine.transitions().to(
                           m_group, {.time = kFadeMs, .alpha = 0, .onComplete = [this] {
                                       if (m_group) m_group->isVisible = false;
                                     }}));
}

void GoalsCard::remove() {
  m_fade.cancelAll();
  if (m_frameListener) m_game.engine.frameListeners().remove(m_frameListener);
  m_frameListener = 0;
  if (m_group) m_group->removeSelf();
  m_group.reset();
}

}  // namespace zumbo
