/*
 * Makes the console and the weather of a level, and takes them and the music away again. The
 * console and the music are dropped from the game when destroyed, while the weather object is kept
 * and used again by the next level.
 */
#include "level/companions.h"

#include "audio/music.h"
#include "console/console.h"
#include "effects/effects.h"

namespace zumbo {

namespace {

// Filling a power-up with one use more and consuming it makes its button show the count.
void fillPowerUp(Console& console, int slot, int count, void (Console::*consume)()) {
  // A count of 3 is stored as 4, so the use spent by the `consume` call leaves 3; a count of 0 or
  // less leaves the slot as the console made it.
  if (count <= 0) return;
  console.powerUps[slot].remaining = count + 1;
  (console.*consume)();
}

}  // namespace

void startWeather(Game& game, const LevelRecord& record) {
  if (!game.effects) game.effects = std::make_shared<Effects>(game);
  for (std::string_view name : record.bg_effects) game.effects->setEffects(name);
  game.effects->resume();
}

void makeConsole(Game& game, const LevelRecord& record, std::function<void()> show_pause_menu) {
  game.console = std::make_shared<Console>(game, game.lives, std::move(show_pause_menu),
                                           record.sticky_cnt, record.stop_cnt, record.bounce_cnt,
                                           record.bomb_cnt, record.time_to_finish);
  Console& console = *game.console;
  fillPowerUp(console, 1, record.sticky_cnt, &Console::updateStickies);
  fillPowerUp(console, 2, record.stop_cnt, &Console::updateStop);
  fillPowerUp(console, 3, record.bounce_cnt, &Console::updateKamikaze);
  fillPowerUp(console, 4, record.bomb_cnt, &Console::updateBomb);
}

void destroyConsole(Game& game) {
  if (!game.console) return;
  // Destroyed explicitly, because resetting drops only the game's own reference.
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
