/*
 * Tests a saved-game directory in two passes: the raw tables are loaded and their level records
 * and volumes examined, then the same store is asked for its level progress. Findings are appended
 * as text to one list, so a single call can report several.
 */
#include "tools/soak/saved_progress.h"

#include <cmath>

#include "game/levels.h"
#include "persistence/database.h"
#include "persistence/load_save.h"

namespace zumbo {

namespace {

constexpr const char* kLevelFields[] = {
    "lives_left",  "time_used",  "time_bonus",     "lives_bonus", "score_bonus",
    "total_score", "high_score", "level_unlocked", "star1",       "star2",
    "star3",       "old_star1",  "old_star2",      "old_star3"};

bool isWhole(const TableScalar& value) {
  const auto* number = std::get_if<double>(&value);
  return number && std::isfinite(*number) && std::trunc(*number) == *number;
}

void checkLevel(const Table& table, int n, std::vector<std::string>& problems) {
  std::string level = "levels.data: level " + std::to_string(n);
  auto record = table.find(static_cast<double>(n));
  // A missing entry and one that is not a sub-table both end as null, which gives one message for
  // the level instead of one per field.
  const auto* fields = record == table.end() ? nullptr : std::get_if<SubTable>(&record->second);
  if (!fields) {
    problems.push_back(level + " has no record");
    return;
  }
  for (const char* name : kLevelFields) {
    auto field = fields->find(std::string(name));
    if (field == fields->end() || !isWhole(field->second))
      problems.push_back(level + ": " + name + " is missing or not a whole number");
  }
}

void checkVolume(const Table& table, const std::string& name, std::vector<std::string>& problems) {
  auto entry = table.find(name);
  const auto* volume = entry == table.end() ? nullptr : std::get_if<double>(&entry->second);
  // Written as a negated range so that NaN, for which both comparisons are false, is reported as
  // well.
  if (!volume || !(*volume >= 0 && *volume <= 1))
    problems.push_back("options.data: " + name + " is not a volume from 0 to 1");
}

}  // namespace

std::vector<std::string> savedProgressProblems(const std::string& documents) {
  std::vector<std::string> problems;
  Database store(documents, levels::count(), 5);
  auto levelsTable = load_save::Load(store.levelsPath());
  auto optionsTable = load_save::Load(store.optionsPath());
  if (!levelsTable) problems.push_back("levels.data cannot be read");
  if (!optionsTable) problems.push_back("options.data cannot be read");
  // Each unreadable file has its message by now; the checks below dereference both tables.
  if (!levelsTable || !optionsTable) return problems;
  for (int n = 1; n <= levels::count(); ++n) checkLevel(*levelsTable, n, problems);
  checkVolume(*optionsTable, "music", problems);
  checkVolume(*optionsTable, "sound", problems);
  // And as the game reads them: what the level selector shows.
  auto stored = store.levelsProgress(1, levels::count());
  // stored[0] is read only once the sizes have matched.
  if (static_cast<int>(stored.size()) != levels::count())
    problems.push_back("the store reads " + std::to_string(stored.size()) + " levels of " +
                       std::to_string(levels::count()));
  else if (stored[0].level_unlocked != 1)
    problems.push_back("level 1 reads as locked");
  return problems;
}

}  // namespace zumbo
