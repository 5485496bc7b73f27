#pragma once

namespace zumbo {

class Game;

/// Level n is in the table and the loader would find its level file (with the game's loader
/// settings): only such a level is offered to the player.
bool hasLevelFile(const Game& game, int level);

}  // namespace zumbo
