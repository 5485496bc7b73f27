#pragma once

#include <functional>

#include "game/game.h"
#include "game/levels.h"

namespace zumbo {

// The modules a running level makes beside its world, each kept in its `Game` member.

/// Starts the weather of each of the record's names, in order, then lets it run. The run's one
/// weather object is made on the first level.
void startWeather(Game& game, const LevelRecord& record);
/// The level run the record starts: its balls, seconds and power-ups, and the stars of the
/// level's world.
LevelRunStart runStart(const Game& game, const LevelRecord& record);
/// The console of the level run as it starts, watching it.
void makeConsole(Game& game, std::function<void()> show_pause_menu);

/// Destroys and forgets the console; nothing without one.
void destroyConsole(Game& game);
/// Destroys and forgets the music; nothing without it.
void destroyMusic(Game& game);
/// Clears the weather away; the run's weather object stays.
void destroyWeather(Game& game);

}  // namespace zumbo
