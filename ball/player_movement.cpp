#include <cmath>

#include "game/event_log.h"
#include "game/game.h"
#include "ball/player.h"

namespace zumbo {

namespace {

constexpr double kSmokeSpeed = 350;
constexpr double kStopSpeed = 1;
constexpr double kConfirmMs = 30;
constexpr double kUprightMs = 250;
constexpr double kLookAroundMs = 300;
constexpr double kBlinkMs = 250;

}  // namespace

long long Player::positionKey(double v) {
  return static_cast<long long>(std::floor(v * 10));
}

void Player::check_player_moving() {
  if (isGone() || destroying_in_progress) return;
  if (!timed_check_in_progress) {
    engine::Point v = body()->linearVelocity();
    if (m_ball->isVisible && (std::abs(v.x) > kSmokeSpeed || std::abs(v.y) > kSmokeSpeed))
      spawnSmokePuff();
    // Signed on purpose: a ball heading left or up passes to the position test.
    if (v.x < kStopSpeed && v.y < kStopSpeed) {
      previous_x = positionKey(m_ball->x);
      previous_y = positionKey(m_ball->y);
      temptimer = after(kConfirmMs, [](Player& p) { p.check_player_moving_timed(); });
      timed_check_in_progress = true;
    }
  }
  gameOverTest();
}

void Player::restartMovementCheck() {
  // A stop confirmation still pending measured the ball before a shot, respawn or release that
  // is about to move it; left to run it would judge the ball at rest, and no check would look
  // again until the next shot.
  if (temptimer) temptimer->cancel();
  temptimer = nullptr;
  player_is_moving = true;
  timed_check_in_progress = false;
}

void Player::check_player_moving_timed() {
  temptimer = nullptr;
  if (isGone()) return;
  if (positionKey(m_ball->x) != previous_x || positionKey(m_ball->y) != previous_y) {
    player_is_moving = true;
    timed_check_in_progress = false;
    return;
  }
  player_is_moving = false;
  moveStopBall = false;
  m_inFlight = false;
  if (m_game.events) {
    engine::Point at = screenPosition();
    m_game.events->write("ball_rest", {{"x", at.x}, {"y", at.y}});
  }
  turnUpright();
}

void Player::turnUpright() {
  double rotation = std::fmod(m_ball->rotation, 360.0);
  if (rotation < 0) rotation += 360;
  m_ball->rotation = rotation;
  engine::TransitionParams upright{.time = kUprightMs};
  upright.rotation = rotation < 180 ? 0 : 360;
  tween(m_ball, upright, [](Player& p) { p.reactAtRest(); });
}

void Player::reactAtRest() {
  if (!m_scoredThisShot)
    after(kLookAroundMs, [](Player& p) { p.playFaceAnimation("look_left_right"); });
  else
    after(kBlinkMs, [](Player& p) { p.playFaceAnimation("blink"); });
}

}  // namespace zumbo
