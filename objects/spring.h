#pragma once

#include <optional>

#include "engine/physics/collision_events.h"
#include "game/game.h"

namespace zumbo {

// A spring: armed, it launches a moving body that touches it, pushes its plate out and back,
// and re-arms a moment later; every touch sounds.

/// What a spring sprite carries while its level runs.
struct SpringState {
  /// The spring is armed: the next touch of a moving body launches it.
  bool isSpringCollisionActive = true;
  /// The spring's invisible plate, named "virtualSpring", in the level group.
  engine::DisplayObjectPtr virtualSpring;
  /// The spring's `on_spring_collision` listener on its body; 0 when it has none.
  engine::ListenerId listener = 0;
};

/// Arms every spring of the level, builds its plate (appended to the level group) and
/// attaches `on_spring_collision` to its body.
void prepareSprings(Game& game);
/// Takes `on_spring_collision` off every spring's body again.
void detachSprings(Game& game);

/// A moving body touched the spring (contact begun or ended): the sound, and while armed the
/// launch: animation, new velocity, plate push, and the re-arm 250 ms later.
void on_spring_collision(Game& game, const engine::CollisionEvent& event);

/// Where the plate stands from the spring, by the spring's rotation; (0, 0) for other turns.
engine::Point springPlateOffset(double rotation);
/// The launched body's new velocity by the spring's rotation; none for other turns.
std::optional<engine::Point> springLaunchVelocity(double rotation, engine::Point velocity);
/// How far the plate is pushed out and back by the spring's rotation; none for other turns.
std::optional<engine::Point> springPlatePush(double rotation);

}  // namespace zumbo
