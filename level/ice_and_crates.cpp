/*
 * Plays a sound when a moving ice block or crate hits something. Each kind attaches its own
 * collision handler under its own state type, and both handlers end in one shared function that
 * gets the sound's name and checks the block's speed.
 */
#include "level/ice_and_crates.h"

#include <cmath>

#include "level/attached_handler.h"

namespace zumbo {

namespace {

constexpr double kAudibleSpeed = 30;

// The ball plays its own sounds on ice and crates; only the block's own speed counts here.
void soundIfMoving(Game& game, const engine::CollisionEvent& event, std::string_view sound) {
  if (!event.target || !event.other || event.other->name == "player") return;
  // A block without a body has no speed to test and stays silent.
  auto* body = event.target->attachment<engine::Body>();
  if (body && isMovingAudibly(body->linearVelocity())) game.sounds.play(sound);
}

}  // namespace

bool isMovingAudibly(engine::Point v) {
  // Each axis is tested alone: (25, 25) is silent although its overall speed is about 35, and (0,
  // -31) sounds.
  return std::abs(v.x) > kAudibleSpeed || std::abs(v.y) > kAudibleSpeed;
}

void attachIceHandler(Game& game, const engine::DisplayObjectPtr& ice) {
  attachHandler<IceState>(game, ice, on_ice_collision);
}
void detachIceHandler(const engine::DisplayObjectPtr& ice) {
  detachHandler<IceState>(ice);
}
void attachCrateHandler(Game& game, const engine::DisplayObjectPtr& crate) {
  attachHandler<CrateState>(game, crate, on_crate_collision);
}
void detachCrateHandler(const engine::DisplayObjectPtr& crate) {
  detachHandler<CrateState>(crate);
}

void on_ice_collision(Game& game, const engine::CollisionEvent& event) {
  soundIfMoving(game, event, "ice_other_collison");
}

void on_crate_collision(Game& game, const engine::CollisionEvent& event) {
  soundIfMoving(game, event, "crate_other_collision");
}

}  // namespace zumbo
