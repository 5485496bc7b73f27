/*
 * Builds the state the game's modules share on one engine, then points the loader at its folders
 * and reports saves to the log.
 */
#include "game/game.h"

#include "game/event_log.h"
#include "game/levels.h"

namespace zumbo {

// Members initialise in declaration order: flags takes over options.flags before store reads
// gGamesPerAd from it.
Game::Game(engine::Engine& engine, GameOptions options)
    : engine(engine),
      flags(std::move(options.flags)),
      store(engine.system().documents().root(), levels::count(), flags.gGamesPerAd,
            [&engine] { return engine.system().wallClockSeconds(); }),
      sounds(engine.audio()),
      random(options.seed),
      message(engine.display(), engine.timers(), engine.contentWidth(), engine.contentHeight()),
      W(engine.contentWidth()),
      H(engine.contentHeight()) {
  engine.particles().seed(static_cast<std::uint32_t>(random.next()));
  // Where the game's assets keep levels and images, for every module that looks one up.
  ts_settings.levelsSubfolder = "levels";
  ts_settings.imagesSubfolder = "images";
  // events is tested at each save, not here, so a log attached later still gets its lines.
  store.onSave([this](const std::string& file) {
    if (events) events->write("save", {{"file", file}});
  });
}

Game::~Game() = default;

}  // namespace zumbo
