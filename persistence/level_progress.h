#pragma once

#include "persistence/table.h"

namespace zumbo {

/// The stored progress of one level; every field is a whole number.
struct LevelProgress {
  int lives_left = 0;      ///< balls left at the last completion
  int time_used = 0;       ///< seconds left at the last completion (the stored field's name)
  int time_bonus = 0;      ///< of the last completion
  int lives_bonus = 0;     ///< of the last completion
  int score_bonus = 0;     ///< points scored in play at the last completion
  int total_score = 0;     ///< score_bonus + time_bonus + lives_bonus of the last completion
  int high_score = 0;      ///< best total_score ever
  int level_unlocked = 0;  ///< 1 when the level may be played
  int star1 = 0;           ///< stars of the last result, 0 or 1 each
  int star2 = 0;
  int star3 = 0;
  int old_star1 = 0;  ///< best stars ever; lowered only by clearing
  int old_star2 = 0;
  int old_star3 = 0;
};

/// The progress of level n before it is played: only level 1 is unlocked.
LevelProgress defaultProgress(int level);

/// Level n's progress from its stored record (null when missing); each field that is absent
/// or not a whole number takes its default.
LevelProgress readProgress(const TableValue* record, int level);

/// Stores the fields in a record, keeping any other fields it holds.
void writeProgress(const LevelProgress& progress, SubTable& record);

}  // namespace zumbo
