/*
 * Starts and ends what runs beside a level's world, with `Game` members as the shared state. The
 * console and music are destroyed and released, while the weather object outlives its `destroy` so
 * that the next start reuses it.
 */
#include "level/companions.h"

#include "audio/music.h"
#include "console/console.h"
#include "effects/effects.h"
#include "loader/tessaro_loader.h"

namespace zumbo {

void startWeather(Game& game, const LevelRecord& record) {
  if (!game.effects) game.effects = std::make_shared<Effects>(game);
  for (std::string_view name : record.bg_effects) game.effects->setEffects(name);
  game.effects->resume();
}

LevelRunStart runStart(const Game& game, const LevelRecord& record) {
  // Counted from the loaded world, so the world must exist first; without `game.ts` the run has no
  // stars.
  int stars = game.ts ? static_cast<int>(game.ts->spritesWithTag(loader::STAR).size()) : 0;
  return {.balls = record.lives,
          .seconds = record.time_to_finish,
          .stars = stars,
          .powerUps = levels::powerUpCounts(record)};
}

void makeConsole(Game& game, std::function<void()> show_pause_menu) {
  game.console = Console::create(game, std::move(show_pause_menu));
}

void destroyConsole(Game& game) {
  if (!game.console) return;
  game.console->destroy();
  game.console.reset();
}

void destroyMusic(Game& game) {
  if (!game.music) return;
  game.music->destroy();
  game.music.reset();
}

void destroyWeather(Game& game) {
  if (game.effects) game.effects->destroy();
}

}  // namespace zumbo
