#pragma once

#include <memory>
#include <optional>

#include "app/game.h"

namespace zumbo {

class EnginePreview;

/// What the program runs in a game: the game from its launch, or one level started directly
/// (whose end ends the run).
class GameSession {
 public:
  explicit GameSession(Game& game);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  /// Starts at the launch (no level) or at level `level` directly; false when it did not start.
  bool start(std::optional<int> level);
  /// True once the level started directly has ended.
  bool ended() const { return m_ended; }

 private:
  Game& m_game;
  std::unique_ptr<EnginePreview> m_preview;
  bool m_ended = false;
};

}  // namespace zumbo
