#pragma once

#include <string_view>

#include "engine/display/display_object.h"

namespace zumbo {

class Game;

/// The weather behind a level (snow, smoke, clouds) on the engine's particle facility, which
/// the ball's explosions share. One for the whole run (`Game::effects`): each level starts its
/// weather, pauses and wakes it with the game and cleans it up at teardown.
class Effects {
 public:
  explicit Effects(Game& game);
  /// Takes the per-frame advance away: the run is over.
  ~Effects();
  Effects(const Effects&) = delete;
  Effects& operator=(const Effects&) = delete;

  /// Starts the weather of `name` ("snow", "smoke", "clouds") at the top of the level world;
  /// any other name starts nothing. The first call of the run registers the per-frame advance
  /// of the particle facility, which stays for the rest of the run.
  void setEffects(std::string_view name);
  /// Freezes every emitter and particle of the facility where it is.
  void pause();
  /// Lets them go on.
  void resume();
  /// Removes every emitter, particle type and particle of the facility, the ball's too.
  void destroy();

  /// The per-frame advance has been registered.
  bool isAdvanceRegistered() const { return m_frameListener != 0; }

 private:
  void registerAdvance();

  Game& m_game;
  engine::ListenerId m_frameListener = 0;
};

}  // namespace zumbo
