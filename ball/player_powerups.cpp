/*
 * Spends the sticky and stop power-ups, both of which hold the ball with an invisible static pin
 * and a pivot joint. stickTo and onStopTap fill in the Anchor kept on player and then schedule
 * createWeld, which builds the pin and joint at the ball's position. That order matters, because
 * createWeld gives up when hasOther is false. A stop ends through the kStopRelease timer, which
 * calls releaseWeld; loseBall calls releaseWeld as well.
 */
#include "game/event_log.h"
#include "game/game.h"
#include "ball/player.h"
#include "objects/ball_touch.h"
#include "objects/deadly_body.h"
#include "engine/input/events.h"
#include "engine/physics/physics_world.h"
#include "engine/system/print_debug.h"

namespace zumbo {

namespace {

constexpr const char* kStopRelease = "stop_release";
constexpr double kStopHoldMs = 2000;
constexpr double kPinSize = 1;
constexpr std::uint16_t kBallCategory = 2;
// 57 is 32 + 16 + 8 + 1, which leaves out the bit of category 2, so two fixtures with this filter
// do not collide with each other.
constexpr std::uint16_t kBallMask = 57;

bool isStatic(const engine::DisplayObjectPtr& object) {
  auto* body = object->attachment<engine::Body>();
  return body && !body->isRemoved() && body->kind() == engine::BodyKind::Static;
}

}  // namespace

void Player::usePowerUp(const char* powerUp, PowerUpKind kind) {
  m_game.run.powerUpSpent(kind);
  if (m_game.events) m_game.events->write("powerup", {{"name", std::string(powerUp)}});
}

// other must not be null. An object with no body, or whose body is removed, does not count as
// static and is refused.
bool Player::canStickTo(const engine::DisplayObjectPtr& other, int tag) const {
  if (other->isRemoved() || !isStatic(other)) return false;
  if (isDeadly(tag) || tag == loader::SPRING || tag == loader::WATER) return false;
  return other->name != "virtualSpring" && other->name != "water";
}

void Player::stickTo(const engine::DisplayObjectPtr& other) {
  usePowerUp("sticky", PowerUpKind::Sticky);
  Anchor& anchor = player->data<Anchor>();
  anchor.other = other;
  anchor.stopy = false;
  // A release still pending from an earlier stop would otherwise drop this new weld.
  m_timers.cancel(kStopRelease);
  std::weak_ptr<engine::DisplayObject> weakOther = other;
  after(0, [weakOther](Player& p) { p.createWeld(weakOther.lock()); });
}

void Player::createWeld(const engine::DisplayObjectPtr& other) {
  if (isGone() || !player) return;
  Anchor& anchor = player->data<Anchor>();
  if ((anchor.weld && !anchor.weld->isRemoved()) || !anchor.hasOther()) return;
  auto& physics = m_game.engine.physics();
  double x = m_ball->x;
  double y = m_ball->y;
  // With the ball at x = 100 the pin is created at 99.5, half its width less, while the joint
  // pivots on 100 itself.
  auto pin = m_game.engine.display().newRect(&levelLayer(), x - kPinSize / 2, y - kPinSize / 2,
                                             kPinSize, kPinSize);
  pin->isVisible = false;
  engine::FixtureDef box{engine::PolygonShape::box(kPinSize, kPinSize)};
  box.filter = {kBallCategory, kBallMask, 0};
  auto pinBody = physics.addBody(pin, engine::BodyKind::Static, {box});
  auto weld = pinBody ? physics.newPivotJoint(*body(), *pinBody, {x, y}) : nullptr;
  if (!weld) {
    engine::print_debug::print_d("player: the anchor could not be made");
    pin->removeSelf();
    return;
  }
  pin->data<PinState>().other = other;
  anchor.weld = weld;
  anchor.pinpoint = pin;
  // Null for a stop, where the ball is held by the pin alone.
  if (other) heldByBall(m_game, other, *this);
}

void Player::releaseWeld() {
  restartMovementCheck();
  removeAnchor();
}

void Player::removeAnchor() {
  Anchor* anchor = player ? player->findData<Anchor>() : nullptr;
  if (!anchor) return;
  // The joint goes before the pin it is attached to. The resets let a second call pass without
  // effect.
  if (anchor->weld) anchor->weld->removeSelf();
  anchor->weld.reset();
  if (anchor->pinpoint) anchor->pinpoint->removeSelf();
  anchor->pinpoint.reset();
  anchor->clearOther();
}

bool Player::isAnchoredTo(const engine::DisplayObjectPtr& object) const {
  const Anchor* held = anchor();
  return held && held->other.lock() == object;
}

bool Player::onStopTap(const engine::TouchEvent& event) {
  if (destroying_in_progress || event.phase != engine::TouchPhase::Began) return false;
  if (m_game.run.ballsLeft <= 0 || m_game.run.powerUp != PowerUpKind::Stop || !player_is_moving) return false;
  int livesAtTap = m_game.run.ballsLeft;
  moveStopBall = false;
  usePowerUp("stop", PowerUpKind::Stop);
  Anchor& anchor = player->data<Anchor>();
  anchor.other.reset();
  anchor.stopy = true;
  after(0, [](Player& p) { p.createWeld(nullptr); });
  // Refuses another stop tap until the movement check is restarted, as releaseWeld does.
  player_is_moving = false;
  m_stopCountdown.cancelAll();
  m_timers.cancel(kStopRelease);
  // The release falls at 2000 ms, together with the digit 0. The digits 2 and 1 start at 0 and
  // 1000 ms and last 950 ms, which leaves a 50 ms gap before the next one.
  stash(&Player::m_timers, kStopRelease, kStopHoldMs, 1, [](Player& p) { p.releaseWeld(); });
  countdownAfter(0, [livesAtTap](Player& p) { p.countDown(livesAtTap, "2", 950); });
  countdownAfter(1000, [livesAtTap](Player& p) { p.countDown(livesAtTap, "1", 950); });
  countdownAfter(2000, [livesAtTap](Player& p) { p.countDown(livesAtTap, "0", 1000); });
  return false;
}

void Player::countDown(int livesAtTap, const std::string& digit, double duration) {
  // Silent once a ball has been spent or lost since the tap.
  if (m_game.run.ballsLeft != livesAtTap) return;
  m_game.message.displayMessage(digit, duration);
  m_game.sounds.play("powerup_stop_count");
}

}  // namespace zumbo
