#pragma once

#include <memory>

#include "engine/display/shapes.h"

namespace zumbo {

class Game;

/// A soft ring that pulses around the ball whenever it can be shot: at rest, not aimed and not
/// in flight, in a running level. It tells a player that a drag from the ball works now.
class ReadyGlow : public std::enable_shared_from_this<ReadyGlow> {
  struct Token {};

 public:
  /// Follows the ball each frame through its weak handle.
  static std::shared_ptr<ReadyGlow> create(Game& game);
  /// Use `create`.
  ReadyGlow(Token, Game& game);
  ~ReadyGlow();
  ReadyGlow(const ReadyGlow&) = delete;
  ReadyGlow& operator=(const ReadyGlow&) = delete;

  bool isShown() const { return m_ring->isVisible; }

 private:
  void onFrame(double now);

  Game& m_game;
  std::shared_ptr<engine::Circle> m_ring;
  unsigned long long m_listener = 0;
};

}  // namespace zumbo
