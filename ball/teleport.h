#pragma once

#include <functional>
#include <memory>

#include "engine/display/display_object.h"
#include "engine/physics/collision_events.h"
#include "persistence/database.h"

namespace zumbo {

class Game;
class Player;

/// The level's exit: invisible and inert until the last star is taken, then it fades in; the
/// ball that touches it is drawn in, the run is scored and stored and the level ends.
/// It holds only the exit sprite, which belongs to the level.
class Teleport : public std::enable_shared_from_this<Teleport> {
 public:
  explicit Teleport(Game& game);
  ~Teleport();
  Teleport(const Teleport&) = delete;
  Teleport& operator=(const Teleport&) = delete;

  /// Makes `sprite` the closed exit (a hidden sensor named "teleport") and remembers it with
  /// the end-of-level callback; returns it. A null sprite is refused with a trace.
  engine::DisplayObjectPtr setTeleport(std::function<void()> on_level_ended,
                                       engine::DisplayObjectPtr sprite);
  /// Opens the exit: shows it, fades it in and starts waiting for the ball.
  void enableTeleport();

  /// The exit sprite, or null.
  engine::DisplayObjectPtr sprite() const { return m_sprite.lock(); }
  /// The exit waits for the ball.
  bool isOpen() const { return m_listener != 0; }


 private:
  void onCollision(const engine::CollisionEvent& event);
  void takeBall(Player& player);
  void finish(LevelResult worked);
  void detach();

  Game& m_game;
  std::function<void()> m_onLevelEnded;
  std::weak_ptr<engine::DisplayObject> m_sprite;
  engine::ListenerId m_listener = 0;
};

}  // namespace zumbo
