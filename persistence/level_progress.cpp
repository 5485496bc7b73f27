/*
 * Converts one level's progress between a struct and the map of named numbers kept for it in the
 * levels file. A single table pairs each stored name with its struct member, and reading and
 * writing both loop over it, so the two directions agree on names. Reading begins with the level's
 * defaults and lays the sound stored values over them; writing touches the listed names alone.
 */
#include "persistence/level_progress.h"

#include <climits>
#include <string_view>

#include "engine/system/print_debug.h"
#include "persistence/field_read.h"

namespace zumbo {

namespace {

struct Field {
  std::string_view name;
  int LevelProgress::*member;
};

// The names are the keys in the file: after a rename, values stored under the old name would be
// ignored. A new member needs a row here, or it is neither read nor written.
constexpr Field kFields[] = {
    {"lives_left", &LevelProgress::lives_left},
    {"time_used", &LevelProgress::time_used},
    {"time_bonus", &LevelProgress::time_bonus},
    {"lives_bonus", &LevelProgress::lives_bonus},
    {"score_bonus", &LevelProgress::score_bonus},
    {"total_score", &LevelProgress::total_score},
    {"high_score", &LevelProgress::high_score},
    {"level_unlocked", &LevelProgress::level_unlocked},
    {"star1", &LevelProgress::star1},
    {"star2", &LevelProgress::star2},
    {"star3", &LevelProgress::star3},
    {"old_star1", &LevelProgress::old_star1},
    {"old_star2", &LevelProgress::old_star2},
    {"old_star3", &LevelProgress::old_star3},
};

}  // namespace

LevelProgress defaultProgress(int level) {
  LevelProgress progress;
  progress.level_unlocked = level == 1 ? 1 : 0;
  return progress;
}

LevelProgress readProgress(const TableValue* record, int level) {
  LevelProgress progress = defaultProgress(level);
  // A record that holds a plain value instead of a map counts as missing too.
  const auto* fields = record ? std::get_if<SubTable>(record) : nullptr;
  if (!fields) {
    engine::print_debug::print_d("levels file: no record for level " + std::to_string(level));
    return progress;
  }
  for (const auto& field : kFields) {
    // The int limits make the cast below fit; a stored 2.5 or 3000000000 leaves the default in
    // place.
    if (auto value = wholeField(*fields, field.name, INT_MIN, INT_MAX))
      progress.*field.member = static_cast<int>(*value);
    else
      engine::print_debug::print_d("levels file: level " + std::to_string(level) + " lacks " +
                                   std::string(field.name));
  }
  return progress;
}

void writeProgress(const LevelProgress& progress, SubTable& record) {
  for (const auto& field : kFields)
    record[std::string(field.name)] = static_cast<double>(progress.*field.member);
}

}  // namespace zumbo
