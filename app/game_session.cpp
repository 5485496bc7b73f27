#include "app/game_session.h"

#include "game/replay_hash.h"
#include "app/shell.h"

namespace zumbo {

GameSession::GameSession(Game& game, std::optional<int> level, std::ostream& deviceLog)
    : m_game(game), m_level(level), m_deviceLog(deviceLog) {}

GameSession::~GameSession() = default;

std::optional<std::string> GameSession::levelFile() const {
  if (!m_level) return std::nullopt;
  return levelFilePath(m_game.engine.system().resources(), m_game.ts_settings, *m_level);
}

void GameSession::start() {
  m_shell = std::make_unique<Shell>(m_game, ShellOptions{.deviceLog = &m_deviceLog});
  if (m_level) m_shell->startAtLevel(*m_level);
}

}  // namespace zumbo
