/*
 * Handles what the ball runs into. onBallCollision filters the contacts, lets touchedByBall work
 * out the object's reaction, and uses the returned BallTouch to decide on a loss and a sound. With
 * no balls left, each such contact also feeds stuckBallTest, which can declare the ball stopped.
 */
#include <algorithm>
#include <cmath>

#include "ball/player.h"
#include "game/game.h"
#include "objects/ball_touch.h"
#include "objects/tags.h"

namespace zumbo {

namespace {

constexpr double kFullVolumeSpeed = 100;

}  // namespace

void Player::onBallCollision(const engine::CollisionEvent& event) {
  const engine::DisplayObjectPtr& other = event.other;
  if (destroying_in_progress || !m_ball->isVisible || !other) return;
  LevelRun& run = m_game.run;
  // Tested before the phase filter, so a teleport contact of any phase finishes the level once the
  // ball is taken.
  if (other->name == "teleport" && teleported) {
    if (!run.finished) m_game.message.displayMessage("Congratulations, level finished!");
    run.finished = true;
    hideAim();
    return;
  }
  if (event.phase != engine::CollisionPhase::Began || other->name == "teleport") return;
  if (run.finished) return;

  playFaceAnimation("look_collision");
  int tag = tags::tagOf(other);
  BallTouch touch = touchedByBall(m_game, other, *this);
  if (!touch.lostTo.empty()) {
    // Hidden at once so that further contacts stop at the first guard and the ball is lost only
    // once; loseBall itself runs from a timer.
    m_ball->isVisible = false;
    after(0, [cause = touch.lostTo](Player& p) { p.loseBall(cause); });
  }
  if (!touch.sounded && m_ball->isVisible) playHitSound(touch, tag);
  if (m_game.run.ballsLeft <= 0) stuckBallTest();
}

double Player::hitSpeed() const {
  // The collision has already altered the current velocity, so the one saved before the step is
  // used. The larger axis counts, capped at 100: (30, -80) gives 80.
  engine::Point v = m_velocityBeforeStep;
  return std::min(kFullVolumeSpeed, std::max(std::abs(v.x), std::abs(v.y)));
}

void Player::playHitSound(const BallTouch& touch, int tag) {
  double speedScaled = m_game.soundVolume / 100 * hitSpeed();
  // The first match wins, so quietKnock silences only the default sound.
  if (touch.knockSound)
    m_game.sounds.play(touch.knockSound, speedScaled);
  else if (tag == loader::TELEPORT_PIPE)
    m_game.sounds.play("player_static_teleport_collision", speedScaled);
  else if (m_game.run.powerUp == PowerUpKind::Sticky)
    m_game.sounds.play("powerup_sticky");
  else if (!touch.quietKnock)
    m_game.sounds.play("player_static_default_collision", speedScaled);
}

void Player::stuckBallTest() {
  long long kx = positionKey(m_ball->x);
  long long ky = positionKey(m_ball->y);
  // Matching either key counts as a repeat. A collision at new keys sets the counter to 0, five
  // repeats raise it to 5, and the sixth clears player_is_moving.
  if (kx != last_collision_x && ky != last_collision_y) {
    last_collision_x = kx;
    last_collision_y = ky;
    last_collision_counter = 0;
  } else if (last_collision_counter == max_last_collision_counter) {
    player_is_moving = false;
  } else {
    ++last_collision_counter;
  }
}

}  // namespace zumbo
