#pragma once

#include "persistence/table.h"

namespace zumbo {

/// The hints a player no longer needs; each turns on once and stays on.
struct LearntHints {
  bool shot = false;       ///< has shot the ball: the hand on level 1 waits for an idle ball
  bool view_drag = false;  ///< has dragged the view: no hint that it drags
};

/// Both sets of hints together: what either knows.
LearntHints operator|(LearntHints a, LearntHints b);

/// What the progress file remembers of play beside the levels: the hints learnt, and the level
/// lost last with how many times in a row, so a skip offered after three losses counts losses
/// from earlier runs of the game too.
struct PlayMemory {
  LearntHints learnt;
  int lost_level = 0;  ///< 0 after a win
  int losses_in_a_row = 0;
};

/// The key of the progress file's entry that holds the memory. A file without it (one saved
/// before it was kept) reads as nothing learnt and nothing lost; a game that does not know it
/// keeps it, as it keeps every entry it does not know.
inline constexpr const char* kPlayMemoryKey = "play";

/// The memory a progress file's table holds; each field that is absent or unsound takes its
/// default.
PlayMemory readPlayMemory(const Table& table);

/// Stores the memory in the progress file's table, keeping every other entry; a memory of
/// nothing removes the entry.
void writePlayMemory(const PlayMemory& memory, Table& table);

}  // namespace zumbo
