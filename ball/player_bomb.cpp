/*
 * Throws the bomb in place of the ball and carries out its explosion. throwBomb gives the bomb
 * image a body and a share of the pending force; its first collision reaches onBombCollision,
 * which removes it, lets the struck object react and schedules explodeAt. That puts an invisible
 * sensor circle in the level for a moment, and each contact it begins goes to onBlastCollision,
 * where the object either reacts in its own way or is pushed.
 */
#include <cmath>

#include "game/game.h"
#include "objects/explosions.h"
#include "ball/player.h"
#include "objects/ball_touch.h"
#include "engine/physics/physics_world.h"
#include "engine/system/print_debug.h"
#include "game/images.h"

namespace zumbo {

namespace {

constexpr double kBombSize = 25;
constexpr double kBombRadius = 5;
constexpr std::uint16_t kBombCategory = 4;
// 49 is 1 + 16 + 32, so the bomb meets bodies in those category bits; its own bit, 4, is not among
// them, so bombs pass through each other.
constexpr std::uint16_t kBombMask = 49;
constexpr double kBombForceShare = 0.25;
constexpr double kHoldViewMs = 750;
constexpr double kBlastRadius = 32;
constexpr double kBlastReach = 12;
constexpr double kBlastPush = 8;

}  // namespace

void Player::throwBomb() {
  // Spent before the image is made, so the use counts even when no image comes back.
  usePowerUp("bomb", PowerUpKind::Bomb);
  bomb = newImage(m_game, &levelLayer(), "bomb.png", kBombSize, kBombSize);
  if (!bomb) return;
  bomb->name = "bomb";
  bomb->x = m_ball->x;
  bomb->y = m_ball->y;
  engine::FixtureDef circle{engine::CircleShape{kBombRadius}};
  circle.density = 3;
  circle.friction = 0;
  circle.bounce = 0;
  circle.filter = {kBombCategory, kBombMask, 0};
  auto bombBody = m_game.engine.physics().addBody(bomb, engine::BodyKind::Dynamic, {circle});
  followObject = "bomb";
  m_game.run.bombThrown();
  if (!bombBody) {
    engine::print_debug::print_d("player: the bomb got no body");
    return;
  }
  // A pending xForce of 40 becomes 10 for the bomb.
  engine::Point force{xForce * kBombForceShare, yForce * kBombForceShare};
  bombBody->applyForce(force, {bomb->x, bomb->y});
  logShot("bomb", force);
  // The listener belongs to the bomb's own body, so it holds the bomb weakly; a strong pointer
  // would let the bomb keep itself alive.
  std::weak_ptr<engine::DisplayObject> weakBomb = bomb;
  bombBody->addCollisionListener(
      [weak = weak_from_this(), weakBomb](const engine::CollisionEvent& event) {
        auto self = weak.lock();
        auto thrown = weakBomb.lock();
        if (self && thrown && !self->destroying_in_progress) self->onBombCollision(thrown, event);
      });
}

void Player::onBombCollision(const engine::DisplayObjectPtr& exploded,
                             const engine::CollisionEvent& event) {
  // Cleared only if the field still points at this bomb, as a later throw may have replaced it.
  // The listener's locked pointer keeps `exploded` valid through the rest of this method.
  if (bomb == exploded) bomb = nullptr;
  // The bomb's removal below takes its handler with its body: it acts once.
  double x = exploded->x;
  double y = exploded->y;
  startExplosion("bomb_emitter" + std::to_string(m_game.run.powerUpsLeft(PowerUpKind::Bomb)), explosions::kBomb, x, y);
  m_game.sounds.play("powerup_bomb");
  // The blast is made by a timer action, after this collision callback; the coordinates are copied
  // because the bomb is gone by then.
  after(0, [x, y](Player& p) { p.explodeAt(x, y); });
  exploded->removeSelf();
  if (event.other) hitByBomb(m_game, event.other, *this);
  followObject = "dontfollowanything";
  after(kHoldViewMs, [](Player& p) { p.followObject = "player"; });
}

void Player::explodeAt(double x, double y) {
  auto circle = m_game.engine.display().newCircle(&levelLayer(), x, y, kBlastRadius);
  circle->fillColor = {0, 0, 0, 0};
  circle->name = "circle";
  engine::FixtureDef area{engine::CircleShape{kBlastRadius}};
  // A sensor reports contacts without blocking anything, so the push comes solely from
  // onBlastCollision.
  area.isSensor = true;
  auto blast = m_game.engine.physics().addBody(circle, engine::BodyKind::Dynamic, {area});
  // Each blast gets its own number, which goes to reachedByBlast with every object it touches.
  long long id = ++m_nextBlastId;
  if (blast)
    blast->addCollisionListener(
        [weak = weak_from_this(), id, x, y](const engine::CollisionEvent& event) {
          auto self = weak.lock();
          if (self && !self->destroying_in_progress) self->onBlastCollision(id, x, y, event);
        });
  // The blast acts on the contacts that begin before the next tick.
  std::weak_ptr<engine::DisplayObject> weakCircle = circle;
  after(0, [weakCircle](Player&) {
    if (auto c = weakCircle.lock()) c->removeSelf();
  });
}

void Player::onBlastCollision(long long id, double x, double y,
                              const engine::CollisionEvent& event) {
  const engine::DisplayObjectPtr& other = event.other;
  // An earlier reaction may already have removed the object, hence the isRemoved test.
  if (event.phase != engine::CollisionPhase::Began || !other || other->isRemoved()) return;
  if (reachedByBlast(m_game, other, id, *this)) return;
  auto* pushed = other->attachment<engine::Body>();
  if (!pushed) return;
  double ox = other->x - x;
  double oy = other->y - y;
  // The sideways push points away from the blast and weakens with distance: ox = 10 gives 32 - 10
  // + 12 = 34 and a force of 272, ox = -10 gives -272, and ox = 20 gives 192.
  double hx = ox < 0 ? -(kBlastRadius + ox) - kBlastReach : kBlastRadius - ox + kBlastReach;
  pushed->applyForce({kBlastPush * hx, kBlastPush * oy}, {x, y});
}

}  // namespace zumbo
