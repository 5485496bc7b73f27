#include "level/goals_card.h"

#include "ball/player.h"
#include "game/game.h"
#include "game/goals_plate.h"

namespace zumbo {

namespace {

// Under the start titles, with which it makes the level's start card.
constexpr double kBelowTitles = 62;
constexpr double kShownMs = 6000, kFadeMs = 400;

}  // namespace

GoalsCard::GoalsCard(Game& game, const LevelRecord& row, double titleY) : m_game(game) {
  m_group = newGoalsPlate(game, nullptr, row, game.W / 2, titleY + kBelowTitles);
  // Fades once the player has seen it a while, or at once when play begins.
  m_frameListener =
      game.engine.frameListeners().add([this, born = -1.0](const engine::FrameEvent& e) mutable {
        if (born < 0) born = e.time;
        const Player* ball = m_game.player.get();
        bool playing = ball && (ball->isAiming() || ball->isInFlight());
        // The keys' aim begins play too; its read-out has taken the titles' place already.
        bool keysAim = ball && ball->arrow && ball->arrow->isVisible;
        if (playing) {
          // The start titles stand over the play too: they go as it begins.
          m_game.message.removeMessage();
          m_game.message.removeMessageExt();
        }
        // A pause menu over the level would have it show through.
        if (playing || keysAim || m_game.game_paused || e.time - born >= kShownMs) fadeOut();
      });
}

GoalsCard::~GoalsCard() {
  remove();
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
