#pragma once

#include <memory>

#include "engine/runtime/engine.h"
#include "loader/tessaro_loader.h"

namespace zumbo {

/// What the program shows until the game's screens exist: a level of the game's art built by the
/// level loader, a ball to push around with a tap, snow and the menu music, so the engine's
/// parts can be seen and heard working together.
class EnginePreview {
 public:
  explicit EnginePreview(engine::Engine& engine);
  ~EnginePreview();
  EnginePreview(const EnginePreview&) = delete;
  EnginePreview& operator=(const EnginePreview&) = delete;

  /// The ball, for looking at it.
  const engine::GroupPtr& ball() const { return m_ball; }

 private:
  void buildLevel();
  void addBall();
  void addSnow();
  void playMusic();
  void addTexts();

  engine::Engine& m_engine;
  engine::GroupPtr m_root;  // everything the preview shows
  loader::TessaroSettings m_config;
  engine::GroupPtr m_levelGroup;
  loader::TessaroLoaderPtr m_level;
  engine::GroupPtr m_ball;
  engine::Sound m_music;
  engine::ListenerId m_touchListener = 0;
};

}  // namespace zumbo
