/*
 * Asks the level path lookup, with the game's loader settings, whether a level has a file, and
 * leaves a debug line when it has none.
 */
#include "ui/level_file.h"

#include <string>

#include "game/game.h"
#include "game/replay_hash.h"
#include "engine/system/print_debug.h"

namespace zumbo {

bool hasLevelFile(const Game& game, int level) {
  if (levelFilePath(game.engine.system().resources(), game.ts_settings, level)) return true;
  engine::print_debug::print_d("level " + std::to_string(level) + " not offered: no level file");
  return false;
}

}  // namespace zumbo
