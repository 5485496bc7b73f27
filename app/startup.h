#pragma once

#include <memory>
#include <ostream>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/display/image.h"

namespace zumbo {

class Game;

/// The menu theme, opened once as a stream and played on channel 1 from then on.
inline constexpr const char* kMenuMusicFile = "defaultmusic.mp3";
inline constexpr int kMenuMusicFadeInMs = 1000;
/// When the first menu comes and when the splash goes, counted from launch.
inline constexpr double kFirstMenuMs = 750;
inline constexpr double kSplashEndMs = 3000;

/// The two lines start-up writes to the device log, in every build: the device model and
/// the store the build targets.
void writeStartupLog(const Game& game, std::ostream& deviceLog);

/// Plays the menu theme on channel 1 without end, rising over a second.
void playMenuMusic(Game& game, engine::Sound menuMusic);
/// The same, unless channel 1 already plays it: coming back to the main menu from the
/// credits or the options keeps the theme going where it was.
void requestMenuMusic(Game& game, engine::Sound menuMusic);

/// Loads the sound-effect table and sets the channels from the stored volumes: the effects
/// (2 to 22) to the sound volume, the menu theme (1) and the level music (23 to 32) to the
/// music volume; starts the menu theme and reads the stored menu size, in that order.
void load_sounds(Game& game, engine::Sound menuMusic);

}  // namespace zumbo
