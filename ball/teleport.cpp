/*
 * Runs the level's exit from closed to the stored win. setTeleport hides the sprite,
 * enableTeleport shows it and listens for collisions, and the first touch by the ball leads
 * through onCollision to takeBall. That stops input, draws the ball in and works out the result,
 * which finish completes and stores after kStoreAfterMs before calling the end-of-level callback.
 * m_listener doubles as the open state: non-zero only while the exit waits for the ball.
 */
#include "ball/teleport.h"

#include "game/event_log.h"
#include "game/game.h"
#include "ball/player.h"
#include "engine/physics/body.h"
#include "engine/system/print_debug.h"

namespace zumbo {

namespace {

constexpr double kFadeInMs = 1000;
constexpr double kDrawInMs = 500;
constexpr double kSpinDegrees = 540;
constexpr double kShrunk = 0.1;
constexpr double kStoreAfterMs = 1500;
constexpr double kHintMs = 2000;

// The stars as the store keeps them: each counts only with those before it.
long long storedStars(const LevelResult& r) {
  // Stars 1, 0, 1 give 1 + 0 + 0 = 1, because the missing second star cancels the third; 1, 1, 1
  // give 3.
  return r.star1 + r.star1 * r.star2 + r.star1 * r.star2 * r.star3;
}

}  // namespace

Teleport::Teleport(Game& game) : m_game(game) {}

Teleport::~Teleport() {
  detach();
}

engine::DisplayObjectPtr Teleport::setTeleport(std::function<void()> on_level_ended,
                                               engine::DisplayObjectPtr sprite) {
  // Must come before m_sprite is replaced, since detach finds the old body through it.
  detach();
  m_onLevelEnded = std::move(on_level_ended);
  m_sprite = sprite;
  if (!sprite) {
    engine::print_debug::print_d("teleport: the level has no sprite named teleport");
    return nullptr;
  }
  if (auto* body = sprite->attachment<engine::Body>()) body->setSensor(true);
  sprite->name = "teleport";
  sprite->isVisible = false;
  sprite->alpha = 0;
  return sprite;
}

void Teleport::enableTeleport() {
  auto sprite = m_sprite.lock();
  // Opening twice would overwrite m_listener and leave the first listener on the body with no id
  // to remove it by.
  if (!sprite || isOpen()) return;
  auto* body = sprite->attachment<engine::Body>();
  if (!body) {
    engine::print_debug::print_d("teleport: the exit has no body");
    return;
  }
  sprite->isVisible = true;
  // The listener holds this object weakly, so the Teleport must be owned by a shared_ptr;
  // otherwise the lock fails and touches are ignored.
  m_listener =
      body->addCollisionListener([weak = weak_from_this()](const engine::CollisionEvent& event) {
        if (auto self = weak.lock()) self->onCollision(event);
      });
  m_game.message.displayMessage("Get in teleport for next level", kHintMs);
  m_game.sounds.play("teleport_opened");
  m_game.engine.transitions().to(
      sprite, {.time = kFadeInMs, .transition = engine::easing::outExpo, .alpha = 1});
  if (m_game.events) m_game.events->write("teleport_open");
}

void Teleport::onCollision(const engine::CollisionEvent& event) {
  if (!event.other || event.other->name != "player" || !m_game.player) return;
  takeBall(*m_game.player);
}

void Teleport::takeBall(Player& player) {
  auto exit = m_sprite.lock();
  if (!exit) return;
  player.teleported = true;
  m_game.run.stopInput();
  // Closes the exit at once, so further contacts cannot start a second win.
  detach();
  const engine::GroupPtr& ball = player.ball();
  auto& transitions = m_game.engine.transitions();
  double x = exit->x;
  double y = exit->y;
  std::weak_ptr<engine::DisplayObject> weakBall = ball;
  // The ball first slides sideways to the exit's x, then moves to its y while turning one and a
  // half times and shrinking to a tenth. Both steps take 500 ms, so the ball is in before the
  // result is stored at 1500 ms.
  transitions.to(ball, {.time = kDrawInMs,
                        .transition = engine::easing::inExpo,
                        .x = x,
                        .onComplete = [&transitions, weakBall, x, y] {
                          // Then into the portal's heart, spinning as it shrinks away.
                          if (auto b = weakBall.lock())
                            transitions.to(b, {.time = kDrawInMs,
                                               .x = x,
                                               .y = y,
                                               .rotation = b->rotation + kSpinDegrees,
                                               .xScale = kShrunk,
                                               .yScale = kShrunk});
                        }});
  if (auto* body = player.body()) {
    // Gravity and forces do not move a kinematic body, so with its velocities cleared the ball is
    // left to the transitions.
    body->setKind(engine::BodyKind::Kinematic);
    body->setLinearVelocity({0, 0});
    body->setAngularVelocity(0);
  }
  // Worked out at the moment of the touch and carried by value to finish, which refreshes only the
  // balls, seconds, score and learnt fields; total_score stays as it is here.
  LevelResult worked = m_game.run.result(m_game.curr_level);
  m_game.sounds.play("player_win");
  m_game.engine.timers().performWithDelay(
      kStoreAfterMs,
      [weak = weak_from_this(), worked](const engine::TimerEvent&) {
        if (auto self = weak.lock()) self->finish(worked);
      },
      1, exit);
}

void Teleport::finish(LevelResult worked) {
  const LevelRun& run = m_game.run;
  // The balls, the seconds and the score as they are now; the bonuses as they were worked out.
  worked.lives_left = run.ballsLeft;
  worked.seconds_left = run.secondsLeft;
  worked.score_bonus = run.score;
  worked.learnt = m_game.learnt;
  m_game.store.setLevelInfo(worked);
  m_game.run.finished = true;
  if (m_game.events)
    m_game.events->write("level_end", {{"won", true},
                                       {"score", static_cast<long long>(worked.total_score)},
                                       {"stars", storedStars(worked)},
                                       {"balls_left", static_cast<long long>(worked.lives_left)},
                                       {"time_left", static_cast<long long>(worked.seconds_left)}});
  // Calls a copy, so the callback may replace m_onLevelEnded, for instance through setTeleport,
  // while it is still running.
  if (auto ended = m_onLevelEnded) ended();
}

void Teleport::detach() {
  if (!m_listener) return;
  if (auto sprite = m_sprite.lock())
    if (auto* body = sprite->attachment<engine::Body>()) body->removeCollisionListener(m_listener);
  m_listener = 0;
}

}  // namespace zumbo
