/*
 * Carries out what level objects ask of the ball through BallEffects. Explosions and delayed
 * reactions go through the ball's own timers, while taking hold, letting go and opening the exit
 * act at once.
 */
#include "ball/player.h"
#include "ball/teleport.h"
#include "game/game.h"
#include "objects/explosions.h"
#include "objects/tags.h"

namespace zumbo {

// What the level's objects ask of the ball (objects/ball_effects.h).

engine::Point Player::position() const {
  return {m_ball->x, m_ball->y};
}

engine::Group& Player::levelLayer() const {
  // Falls back from the level group to the ball's parent and then to the stage, so there is a
  // group to draw into even without a level group.
  if (m_game.levelGroup) return *m_game.levelGroup;
  if (m_ball && m_ball->parent()) return *m_ball->parent();
  return m_game.engine.stage();
}

void Player::explode(const std::string& emitterName, const std::string& type, double x, double y) {
  // The strings are captured by value, since the caller's references may be gone when the timer
  // runs.
  after(0, [emitterName, type, x, y](Player& p) { p.startExplosion(emitterName, type, x, y); });
}

void Player::startExplosion(const std::string& emitterName, const std::string& type, double x,
                            double y) {
  explosions::start(m_game.engine.particles(), levelLayer(), emitterName, type, x, y);
  // The glow would hide the points of the star or block it comes from.
  std::erase_if(m_scorePopups, [](const auto& weak) { return weak.expired(); });
  // The list holds each shadow before its label, so raising them in order leaves the label on top.
  for (const auto& weak : m_scorePopups)
    if (auto popup = weak.lock()) popup->toFront();
}

void Player::later(double ms, std::function<void(BallEffects&)> then) {
  after(ms, [then = std::move(then)](Player& p) { then(p); });
}

bool Player::takeHoldOf(const engine::DisplayObjectPtr& object) {
  if (m_game.run.powerUp != PowerUpKind::Sticky || !canStickTo(object, tags::tagOf(object)))
    return false;
  stickTo(object);
  return true;
}

void Player::letGoOf(const engine::DisplayObjectPtr& object) {
  // An object the ball is not anchored to must not break its hold on another.
  if (isAnchoredTo(object)) removeAnchor();
}

void Player::openExit() {
  if (m_game.teleport) m_game.teleport->enableTeleport();
}

}  // namespace zumbo
