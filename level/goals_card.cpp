#include "level/goals_card.h"

#include "ball/player.h"
#include "engine/system/while_alive.h"
#include "game/game.h"
#include "game/goals_plate.h"

namespace zumbo {

namespace {

constexpr double kShownMs = 6000, kFadeMs = 400;

}  // namespace

std::shared_ptr<GoalsCard> GoalsCard::create(Game& game, const LevelRecord& row, double x,
                                             double y) {
  auto card = std::make_shared<GoalsCard>(Token{}, game, row, x, y);
  card->m_frameListener = game.engine.frameListeners().add(engine::whileAlive(
      *card, [](GoalsCard& self, const engine::FrameEvent& e) { self.onFrame(e.time); }));
  return card;
}

GoalsCard::GoalsCard(Token, Game& game, const LevelRecord& row, double x, double y) : m_game(game) {
  m_group = newGoalsPlate(game, nullptr, row, x, y);
}

// Fades once the player has seen it a while, or at once when play begins.
void GoalsCard::onFrame(double now) {
  if (m_shownSince < 0) m_shownSince = now;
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
  if (playing || keysAim || m_game.game_paused || now - m_shownSince >= kShownMs) fadeOut();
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
                           m_group, {.time = kFadeMs,
                                     .alpha = 0,
                                     .onComplete = engine::whileAlive(*this, [](GoalsCard& card) {
                                       if (card.m_group) card.m_group->isVisible = false;
                                     })}));
}

void GoalsCard::remove() {
  m_fade.cancelAll();
  if (m_frameListener) m_game.engine.frameListeners().remove(m_frameListener);
  m_frameListener = 0;
  if (m_group) m_group->removeSelf();
  m_group.reset();
}

}  // namespace zumbo
