#include "game/game.h"
#include "ball/player.h"
#include "engine/input/events.h"

namespace zumbo {

namespace {

// The keys' and the controller's finger; the mouse is 0, fingers count up from 1.
constexpr int kDeviceTouch = -1;

}  // namespace

bool Player::canAim() const {
  return !destroying_in_progress && !moveStopBall && m_game.run.ballsLeft > 0 &&
         m_game.run.acceptsInput && m_ball->isVisible && !movingAroundLevel &&
         m_touchListener != 0;
}

void Player::previewDrag(engine::Point offset) {
  if (!canAim() || m_aiming) return;  // a finger's gesture in progress has the arrow
  engine::Point ball = screenPosition();
  engine::Point to{ball.x + offset.x, ball.y + offset.y};
  // What the drag would show, worked out on a copy: the strength is the drag's to change.
  shot::Strength preview = strength;
  shot::nextStrength(preview, 0);
  double d = shot::nextStrength(preview, shot::rawDistance(to.x - ball.x, to.y - ball.y));
  double a = shot::aimAngle(to.x - ball.x, to.y - ball.y);
  if (arrow) arrow->isVisible = true;
  if (glow) glow->isVisible = true;
  moveAim(d, a);
}

void Player::clearPreview() {
  if (m_aiming) return;
  hideAim();
  m_game.message.displayMessage("", 0);
}

void Player::deviceTouch(engine::TouchPhase phase, engine::Point at) {
  engine::Point ball = screenPosition();
  m_ball->dispatchTouch(
      {phase, kDeviceTouch, at.x, at.y, ball.x, ball.y, m_game.engine.clock().ms(), m_ball});
}

void Player::dragFromBall(engine::Point offset) {
  if (!canAim() || m_aiming) return;
  engine::Point ball = screenPosition();
  engine::Point to{ball.x + offset.x, ball.y + offset.y};
  deviceTouch(engine::TouchPhase::Began, ball);
  deviceTouch(engine::TouchPhase::Moved, to);
  deviceTouch(engine::TouchPhase::Ended, to);
}

bool Player::tapBall() {
  if (!moveStopBall || destroying_in_progress || !m_touchListener) return false;
  engine::Point ball = screenPosition();
  deviceTouch(engine::TouchPhase::Began, ball);
  deviceTouch(engine::TouchPhase::Ended, ball);
  return true;
}

}  // namespace zumbo
