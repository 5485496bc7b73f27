#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/level_run.h"
#include "game/message.h"
#include "game/sound_table.h"
#include "engine/assets/density.h"
#include "engine/runtime/engine.h"
#include "engine/system/random.h"
#include "loader/tessaro_loader.h"
#include "loader/tessaro_settings.h"
#include "persistence/database.h"

namespace zumbo {

class Player;
class Console;
class Music;
class Effects;
class Teleport;
class EventLog;

/// What one build of the game is: the store it targets and what its free edition shows. By
/// default the desktop's: no adverts, so the full edition, and no store to rate the game in.
struct BuildFlags {
  std::string targetPlatform = "play";  ///< "play", "amazon" or "itunes"
  bool nativeBridgeBuild = false;       ///< the build carries the advertising bridge
  bool showAds = false;                 ///< advertising edition: ad-free button, adverts
  int gGamesPerAd = 5;                  ///< games between interstitial adverts
  bool showRateDialog = false;          ///< the result board may ask for a rating
};

/// The phone's free edition: adverts through the native bridge, the ad-free button, the rate
/// prompt.
inline BuildFlags phoneFreeEdition() {
  return {.nativeBridgeBuild = true, .showAds = true, .showRateDialog = true};
}

/// The version the game shows and replays are recorded with.
inline constexpr std::string_view kAppVersion = "v. 1.23";

struct GameOptions {
  BuildFlags flags;
  std::uint64_t seed = 1;  ///< the one seed of every random choice of a run
};

/// A parallax strip of the running level: two images that scroll along the world's bottom.
struct ParallaxStripState {
  double speed = 0;
  std::string direction;
  engine::DisplayObjectPtr image1;
  engine::DisplayObjectPtr image2;
};

/// One game: everything the game's modules share instead of process-wide variables. The
/// program makes one on its engine; every module is built with it (`Module(Game&, ...)`) and
/// reaches the others only through it. Two games on two engines never touch each other.
class Game {
 public:
  explicit Game(engine::Engine& engine, GameOptions options = {});
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  engine::Engine& engine;
  const BuildFlags flags;
  /// Progress and settings ("levels.data", "options.data") in the documents directory.
  Database store;
  /// The sound-effect table, loaded once for the whole run.
  SoundTable sounds;
  /// Every random choice of the game comes from here (star frames, effects); seeded once.
  engine::Random random;
  /// The mid-screen messages of play.
  Message message;
  /// The level loader's shared settings; `directorGroup` is the level group during a level.
  loader::TessaroSettings ts_settings;
  /// What happened, for replays, tests and bug reports; null when nobody listens.
  std::shared_ptr<EventLog> events;

  std::string app_version{kAppVersion};
  double W = 480;  ///< content width in points
  double H = 320;  ///< content height in points

  int curr_level = 1;        ///< level being played or last played, from 1
  int curr_levels_page = 0;  ///< level selector page, from 0
  bool levelsOpen = false;   ///< the selector offers every level
  bool game_paused = false;
  std::string current_scene;
  std::string previous_scene;
  double soundVolume = 0;
  double musicVolume = 0;
  int menuSize = 0;
  /// The hints the player no longer needs: the stored ones, read at each level's start, and
  /// what this run of the game has shown since; stored with each level's result.
  LearntHints learnt;

  /// The running level's numbers and rules.
  LevelRun run;
  // The running level's parts; null outside a level.
  engine::GroupPtr levelGroup;
  double world_W = 0;
  double world_H = 0;
  loader::TessaroLoaderPtr ts;
  std::shared_ptr<Player> player;
  engine::GroupPtr playerStatic;
  std::shared_ptr<Console> console;
  std::shared_ptr<Music> music;
  std::vector<ParallaxStripState> parallax;
  /// The teleport of the running level (it holds only the exit sprite).
  std::shared_ptr<Teleport> teleport;
  /// The weather effects: one for the whole run, started and stopped by each level.
  std::shared_ptr<Effects> effects;

  /// The shell's registries; they hold only the springs' timer and transition.
  engine::TimerStash timerStash;
  engine::TransitionStash transitionStash;

  /// Wall-clock seconds (the engine's clock of the system, which tests set).
  double now() const { return engine.system().wallClockSeconds(); }
  /// True when the content scale calls for "-hd" images (1.75 or more after rounding); asks
  /// the engine, so it follows a resized window.
  bool isHighDensity() const { return engine.assets().isHighDensity(); }
  /// "" or "-hd": the density of the sheet data loaded by name, as the engine's lookup picks
  /// the sheet images.
  std::string suffix() const { return isHighDensity() ? ::engine::kHdSuffix : ""; }
  /// 1, or 0.5 with "-hd": what sprites of sheets loaded by name are scaled by.
  double sizeMultiply() const { return isHighDensity() ? 0.5 : 1; }
};

}  // namespace zumbo
