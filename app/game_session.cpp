#include "app/game_session.h"

#include "app/preview/engine_preview.h"
#include "engine/system/print_debug.h"

namespace zumbo {

GameSession::GameSession(Game& game) : m_game(game) {}

GameSession::~GameSession() = default;

bool GameSession::start(std::optional<int> level) {
  if (level) {
    engine::print_debug::print_d("this build cannot play levels yet");
    return false;
  }
  m_preview = std::make_unique<EnginePreview>(m_game.engine);
  engine::Engine& engine = m_game.engine;
  engine.onUnhandledKey([&engine](const engine::KeyEvent& key) {
    if (key.keyName == "back" && key.phase == engine::KeyPhase::Up) engine.system().requestExit();
  });
  return true;
}

}  // namespace zumbo
