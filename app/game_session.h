#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/game.h"

namespace zumbo {

class EnginePreview;
class Level;

/// What the program runs in a game: the game from its launch, or one level started directly,
/// whose end ends the run.
class GameSession {
 public:
  /// Prepares the launch (no level) or level `level`; nothing starts yet.
  GameSession(Game& game, std::optional<int> level);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  /// The level file the level started directly would be built from; none without a level or
  /// when the level has no file.
  std::optional<std::string> levelFile() const;
  /// Starts the run; false when the level did not start.
  bool start();
  /// True once the level started directly has ended.
  bool ended() const { return m_ended; }

 private:
  Game& m_game;
  std::optional<int> m_levelNumber;
  std::unique_ptr<Level> m_level;
  std::unique_ptr<EnginePreview> m_preview;
  bool m_ended = false;
};

}  // namespace zumbo
