#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "game/game.h"

namespace zumbo {

class Shell;

/// What the program runs in a game: the shell, from the launch or straight into a level.
class GameSession {
 public:
  /// Prepares the launch (no level) or level `level` without the menus first; nothing starts
  /// yet. The shell's two start-up lines go to `deviceLog`.
  GameSession(Game& game, std::optional<int> level, std::ostream& deviceLog,
              bool drawAlerts = true);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  /// The file of the level started directly; none without a level or when it has no file.
  std::optional<std::string> levelFile() const;
  /// True when the file of the level started directly holds a level (sprites), not one cut
  /// short, damaged or foreign, which the level would refuse to load.
  bool levelFileHoldsALevel() const;
  /// Starts the shell (and the level).
  void start();
  /// The shell, once started.
  Shell* shell() const { return m_shell.get(); }

 private:
  Game& m_game;
  std::optional<int> m_level;
  std::ostream& m_deviceLog;
  bool m_drawAlerts;
  std::shared_ptr<Shell> m_shell;
};

}  // namespace zumbo
