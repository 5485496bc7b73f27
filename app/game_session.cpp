#include "app/game_session.h"

#include "app/preview/engine_preview.h"
#include "app/replay_hash.h"
#include "level/level.h"

namespace zumbo {

GameSession::GameSession(Game& game, std::optional<int> level)
    : m_game(game), m_levelNumber(level) {
  if (!level) return;
  // Started directly there is no shell: the level's end ends the run, a pause has no menu
  // and the story dialog of level 1 closes at once.
  LevelHooks hooks;
  hooks.on_level_ended = [this] { m_ended = true; };
  m_level = std::make_unique<Level>(game, std::move(hooks));
}

GameSession::~GameSession() = default;

std::optional<std::string> GameSession::levelFile() const {
  if (!m_levelNumber) return std::nullopt;
  return levelFilePath(m_game.engine.system().resources(), m_game.ts_settings, *m_levelNumber);
}

bool GameSession::start() {
  if (m_level) return m_level->load_level(*m_levelNumber);
  m_preview = std::make_unique<EnginePreview>(m_game.engine);
  engine::Engine& engine = m_game.engine;
  engine.onUnhandledKey([&engine](const engine::KeyEvent& key) {
    if (key.keyName == "back" && key.phase == engine::KeyPhase::Up) engine.system().requestExit();
  });
  return true;
}

}  // namespace zumbo
