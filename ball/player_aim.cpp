/*
 * Turns a drag on the ball into a shot. Touches reach onTouch, which works out angle and strength
 * and passes them to beginAim, moveAim and endAim; abandonAim drops a gesture the ball may no
 * longer act on. A release above the firing threshold goes to fire, which stores the force in
 * xForce and yForce and the read-outs in m_pendingShot, then throws the bomb or has a timer call
 * applyShot. Those fields must keep their values until the force is applied.
 */
#include <cmath>

#include "ball/player.h"
#include "engine/input/events.h"
#include "game/device_words.h"
#include "game/event_log.h"
#include "game/game.h"

namespace zumbo {

namespace {

constexpr double kGlowMinScale = 0.01;
// Subtracted from the aim angle in showAim, so an angle of 45 draws the arrow image unrotated.
constexpr double kArrowTurn = 45;
constexpr double kReadoutMs = 10000;
constexpr double kStopHintMs = 2000;
// The keys and the controller tap the flying ball with the shooting key.
constexpr DeviceWords kStopHint{.touch = "Tap on ball to stop it for 2 seconds",
                                .keyboard = "Press Space to stop it for 2 seconds",
                                .gamepad = "Press A to stop it for 2 seconds"};

}  // namespace

engine::Point Player::screenPosition() const {
  return {level_group_x + m_ball->x, level_group_y + m_ball->y};
}

void Player::hideAim() {
  if (arrow) arrow->isVisible = false;
  m_game.run.aimShown = false;
  if (glow) {
    glow->xScale = glow->yScale = kGlowMinScale;
    glow->isVisible = false;
  }
}

bool Player::onTouch(const engine::TouchEvent& event) {
  if (destroying_in_progress) return true;
  if (moveStopBall) {
    onStopTap(event);
    return true;
  }
  // A Moved event here leaves a running gesture as it is; only the end of its touch lets it go.
  if (m_game.run.ballsLeft <= 0 || !m_game.run.acceptsInput || !m_ball->isVisible ||
      movingAroundLevel) {
    bool ends =
        event.phase == engine::TouchPhase::Ended || event.phase == engine::TouchPhase::Cancelled;
    if (m_aiming && ends) abandonAim(event);
    return true;
  }
  // Events carry screen points, so the ball's place must include the level group's offset: with
  // the group at -200 and the ball at 260, the ball is at 60 and a touch at 90 gives dx = 30.
  engine::Point ball = screenPosition();
  double dx = event.x - ball.x;
  double dy = event.y - ball.y;
  double a = shot::aimAngle(dx, dy);
  // Updates the shared strength state, so it has to run once per event, before the phase is looked
  // at.
  double d = shot::nextStrength(strength, shot::rawDistance(dx, dy));
  switch (event.phase) {
    case engine::TouchPhase::Began:
      beginAim(event, d, a);
      break;
    case engine::TouchPhase::Moved:
      if (m_aiming) moveAim(d, a);
      break;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Cancelled:
      if (m_aiming) endAim(event, d, a);
      break;
  }
  return true;
}

void Player::showAim(double d, double a) {
  // A strength of 0 gives scale 0.01 and kMaxStrength gives 1.01, so an empty drag still has a
  // nonzero scale.
  if (glow) glow->xScale = glow->yScale = d / shot::kMaxStrength + kGlowMinScale;
  if (arrow) arrow->rotation = a - kArrowTurn;
}

void Player::beginAim(const engine::TouchEvent& event, double d, double a) {
  m_game.engine.input().setFocus(m_ball, event.id);
  m_aiming = true;
  showAim(d, a);
  if (glow) glow->isVisible = true;
  if (arrow) arrow->isVisible = true;
  m_game.run.aimShown = arrow != nullptr;
}

void Player::moveAim(double d, double a) {
  showAim(d, a);
  if (glow && d > shot::kFireThreshold) glow->isVisible = true;
  int power = shot::powerReadout(d);
  int angle = shot::angleReadout(a);
  // Small movements that leave both whole-number read-outs unchanged do not show the message
  // again.
  if (angle == m_lastShownAngle && power == m_lastShownPower) return;
  m_game.message.displayMessage(shot::readoutText(power, angle), kReadoutMs);
  m_lastShownAngle = angle;
  m_lastShownPower = power;
}

void Player::endAim(const engine::TouchEvent& event, double d, double a) {
  m_stopCountdown.cancelAll();
  m_aiming = false;
  strength.powerCapped = false;
  m_scoredThisShot = false;
  m_inFlight = true;
  followObject = "player";
  restartMovementCheck();
  m_game.engine.input().setFocus(nullptr, event.id);
  hideAim();
  engine::Point ball = screenPosition();
  moving_x_offset = ball.x;
  moving_y_offset = ball.y;
  // The shot is unaffected by this reset, because d and a were passed in by value.
  strength.reset();
  m_game.message.displayMessage("", 0);
  if (d > shot::kFireThreshold) fire(d, a);
}

// A gesture the ball may no longer act on (lost, game over, taken by the teleport) still lets
// go of its touch: held on, it would take every later touch away from the view and the buttons.
void Player::abandonAim(const engine::TouchEvent& event) {
  m_aiming = false;
  strength.powerCapped = false;
  strength.reset();
  m_game.engine.input().setFocus(nullptr, event.id);
  hideAim();
}

void Player::fire(double d, double a) {
  bool turboShot = m_game.run.powerUp == PowerUpKind::Turbo;
  engine::Point force = turboShot ? shot::turboForce(d, a) : shot::normalForce(d, a);
  xForce = force.x;
  yForce = force.y;
  // Logged when the force is applied; the mode is the one the gesture was made in.
  m_pendingShot = {shot::powerReadout(d), shot::angleReadout(a), modeLogName(m_game.run.powerUp)};
  // A bomb throw returns early: the ball keeps its anchor and applyShot, with its shotSpent call,
  // is not reached. In bomb mode with no bombs left, the ball itself is shot with the normal
  // force.
  if (m_game.run.powerUp == PowerUpKind::Bomb && m_game.run.powerUpsLeft(PowerUpKind::Bomb) > 0) {
    throwBomb();
    return;
  }
  removeAnchor();
  bool turbo = m_game.run.powerUp == PowerUpKind::Turbo;
  if (turbo) usePowerUp("turbo", PowerUpKind::Turbo);
  // Loudness follows the power last shown: a soundVolume of 100 and a read-out of 60 give 60.
  double volume = m_game.soundVolume / 100 * m_lastShownPower;
  if (turbo) m_game.sounds.play("powerup_shot", volume);
  m_game.sounds.play("player_shot", volume);
  after(0, [](Player& p) { p.applyShot(); });
}

void Player::applyShot() {
  // The ball can be hidden between fire and this timer action; it then gets no push, but the shot
  // is still logged and spent.
  if (m_ball->isVisible)
    if (auto* b = body()) b->applyForce({xForce, yForce}, {m_ball->x, m_ball->y});
  logShot("shot", {xForce, yForce});
  if (m_game.run.powerUp == PowerUpKind::Stop) {
    // From here on onTouch sends touches to onStopTap instead of starting an aim.
    moveStopBall = true;
    m_game.message.displayMessage(std::string(kStopHint.of(m_game.engine.input().lastDevice())),
                                  kStopHintMs);
  }
  m_game.run.shotSpent();
  if (m_game.run.ballsLeft == 1) m_game.message.displayMessage("This is your last ball!");
}

void Player::logShot(const char* event, engine::Point force) {
  // Without an event log nothing is written. The read-outs come from m_pendingShot because the
  // gesture is already over, while the force is passed in since a bomb gets only a share of it.
  if (!m_game.events) return;
  m_game.events->write(event, {{"power", static_cast<long long>(m_pendingShot.power)},
                               {"angle", static_cast<long long>(m_pendingShot.angle)},
                               {"force_x", force.x},
                               {"force_y", force.y},
                               {"mode", m_pendingShot.mode}});
}

}  // namespace zumbo
