#include <algorithm>
#include <cmath>

#include "game/event_log.h"
#include "game/game.h"
#include "game/scores.h"
#include "objects/explosions.h"
#include "ball/player.h"
#include "objects/tags.h"
#include "ball/teleport.h"

namespace zumbo {

namespace {

constexpr double kFullVolumeSpeed = 100;
constexpr double kWaterSplashAbove = 20;

}  // namespace

void Player::onBallCollision(const engine::CollisionEvent& event) {
  const engine::DisplayObjectPtr& other = event.other;
  if (destroying_in_progress || !m_ball->isVisible || !other) return;
  LevelRun& run = m_game.run;
  if (other->name == "teleport" && teleported) {
    if (!run.finished) m_game.message.displayMessage("Congratulations, level finished!");
    run.finished = true;
    hideAim();
    return;
  }
  if (event.phase != engine::CollisionPhase::Began || other->name == "teleport") return;
  if (run.finished) return;

  bool hitSound = true;
  playFaceAnimation("look_collision");
  int tag = tags::tagOf(other);
  if (tag == loader::STAR) {
    hitSound = false;
    takeStar(other);
  }
  if (m_game.run.powerUp == PowerUpKind::Sticky && canStickTo(other, tag))
    stickTo(other);
  else if (tags::isIce(tag))
    hitIce(other);
  if (other->name == "water") {
    hitSound = false;
    explode("player_water_emitter", explosions::kWater, m_ball->x, other->y - kWaterSplashAbove);
    m_game.sounds.play("player_water_collision");
  }
  if (tags::isDeadly(tag)) {
    hitSound = false;
    explode("player_emitter", explosions::kPlayer, m_ball->x, m_ball->y);
    m_game.sounds.play("player_killed");
  }
  if (tags::isDeadly(tag) || tag == loader::WATER) {
    m_ball->isVisible = false;
    std::string cause = tag == loader::WATER ? "water" : "deadly";
    after(0, [cause](Player& p) { p.loseBall(cause); });
  }
  if (hitSound && m_ball->isVisible) playHitSound(tag);
  if (m_game.run.ballsLeft <= 0) stuckBallTest();
}

void Player::takeStar(const engine::DisplayObjectPtr& star) {
  int points = m_game.run.starTaken();
  std::string uniqueName = tags::uniqueNameOf(star);
  double x = star->x;
  double y = star->y;
  removeFromLevel(star);
  explode("star_emitter" + uniqueName, explosions::kStar, x, y);
  showScorePopup(points, x, y);
  if (m_game.events) m_game.events->write("star", {{"points", static_cast<long long>(points)}});
  m_game.sounds.play("player_star_collision");
  if (m_game.run.allStarsTaken() && m_game.teleport)
    m_game.teleport->enableTeleport();
}

double Player::hitSpeed() const {
  engine::Point v = m_velocityBeforeStep;
  return std::min(kFullVolumeSpeed, std::max(std::abs(v.x), std::abs(v.y)));
}

void Player::playHitSound(int tag) {
  double speedScaled = m_game.soundVolume / 100 * hitSpeed();
  if (tag == loader::CRATE)
    m_game.sounds.play("player_crate_collision", speedScaled);
  else if (tag == loader::TELEPORT_PIPE)
    m_game.sounds.play("player_static_teleport_collision", speedScaled);
  else if (m_game.run.powerUp == PowerUpKind::Sticky)
    m_game.sounds.play("powerup_sticky");
  else if (!tags::isIce(tag))
    m_game.sounds.play("player_static_default_collision", speedScaled);
}

void Player::stuckBallTest() {
  long long kx = positionKey(m_ball->x);
  long long ky = positionKey(m_ball->y);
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

void Player::removeFromLevel(const engine::DisplayObjectPtr& sprite) {
  if (m_game.ts)
    m_game.ts->removeSpriteWithUniqueName(tags::uniqueNameOf(sprite));
  else
    sprite->removeSelf();
}

engine::Group& Player::levelLayer() const {
  if (m_game.levelGroup) return *m_game.levelGroup;
  if (m_ball && m_ball->parent()) return *m_ball->parent();
  return m_game.engine.stage();
}

void Player::explode(const std::string& emitterName, const std::string& type, double x, double y) {
  after(0, [emitterName, type, x, y](Player& p) { p.startExplosion(emitterName, type, x, y); });
}

void Player::startExplosion(const std::string& emitterName, const std::string& type, double x,
                            double y) {
  explosions::start(m_game.engine.particles(), levelLayer(), emitterName, type, x, y);
  // The glow would hide the points of the star or block it comes from.
  std::erase_if(m_scorePopups, [](const auto& weak) { return weak.expired(); });
  for (const auto& weak : m_scorePopups)
    if (auto popup = weak.lock()) popup->toFront();
}

}  // namespace zumbo
