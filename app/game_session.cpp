/*
 * Starts the shell, from the launch or in one level, and can tell beforehand whether that level
 * has a usable file, since both checks read the resources and not the shell.
 */
#include "app/game_session.h"

#include "game/replay_hash.h"
#include "app/shell.h"
#include "game/levels.h"
#include "loader/tessaro_loader.h"

namespace zumbo {

GameSession::GameSession(Game& game, std::optional<int> level, std::ostream& deviceLog,
                         bool drawAlerts)
    : m_game(game), m_level(level), m_deviceLog(deviceLog), m_drawAlerts(drawAlerts) {}

GameSession::~GameSession() = default;

std::optional<std::string> GameSession::levelFile() const {
  if (!m_level) return std::nullopt;
  return levelFilePath(m_game.engine.system().resources(), m_game.ts_settings, *m_level);
}

bool GameSession::levelFileHoldsALevel() const {
  // Null both without a level and for a number that has no row.
  const LevelRecord* record = m_level ? levels::record(*m_level) : nullptr;
  if (!record) return false;
  auto ts = loader::TessaroLoader::initWithContentOfFile(
      {m_game.engine, &m_game.ts_settings, nullptr}, std::string(record->name) + ".ptss");
  return !ts->records().TSSprites.empty();
}

void GameSession::start() {
  m_shell =
      Shell::create(m_game, ShellOptions{.deviceLog = &m_deviceLog, .drawAlerts = m_drawAlerts});
  // `m_shell` is already set here, so shell() answers while the level starts.
  if (m_level) m_shell->startAtLevel(*m_level);
}

}  // namespace zumbo
