/*
 * Handles a lost ball and the end of a failed level. loseBall hides the ball and, after
 * kRespawnMs, either shows it again or sets gameOver. gameOverTest, called from
 * check_player_moving, acts on that flag or on a last ball at rest: it stores the failure and,
 * after kEndDelayMs, runs the level-ended callback.
 */
#include "game/event_log.h"
#include "game/game.h"
#include "ball/player.h"

namespace zumbo {

namespace {

constexpr double kRespawnMs = 1000;
constexpr double kEndDelayMs = 1800;

}  // namespace

void Player::loseBall(const std::string& cause) {
  m_ball->isVisible = false;
  if (glow) glow->isVisible = false;
  if (arrow) arrow->isVisible = false;
  m_game.run.aimShown = false;
  m_game.run.ballLost();
  if (auto* b = body()) {
    b->setLinearVelocity({0, 0});
    b->setAngularVelocity(0);
  }
  tween(m_ball, {.time = 1, .x = m_record.startx, .y = m_record.starty});
  m_game.message.displayMessage("", 0);
  // Also cancels a pending stop confirmation and marks the ball as moving, so gameOverTest does
  // not at once take it for a last ball at rest.
  releaseWeld();
  if (m_game.events) m_game.events->write("ball_lost", {{"cause", cause}});
  after(kRespawnMs, [](Player& p) {
    if (p.m_game.run.ballsLeft <= 0) {
      p.gameOver = true;
      return;
    }
    p.restartMovementCheck();
    p.m_ball->isVisible = true;
  });
}

void Player::gameOverTest() {
  // A ball taken by the exit sets teleported, so winning with the last ball does not count as a
  // loss here.
  bool lastBallAtRest = m_game.run.ballsLeft <= 0 && !teleported && !player_is_moving;
  if (!lastBallAtRest && !gameOver) return;
  m_game.message.displayMessage("Game over");
  if (check_player_timer) check_player_timer->cancel();
  m_game.sounds.play("pleyer_lose");
  m_game.run.stopInput();
  m_game.store.setLevelInfoFailed({.id = m_game.curr_level, .learnt = m_game.learnt});
  if (m_game.events)
    m_game.events->write(
        "level_end", {{"won", false},
                      {"score", static_cast<long long>(m_game.run.score)},
                      {"stars", 0LL},
                      {"balls_left", static_cast<long long>(m_game.run.ballsLeft)},
                      {"time_left", static_cast<long long>(m_game.run.secondsLeft)}});
  after(kEndDelayMs, [](Player& p) {
    if (p.m_onLevelEnded) p.m_onLevelEnded();
  });
}

}  // namespace zumbo
