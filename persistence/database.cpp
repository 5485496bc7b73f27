/*
 * Keeps level progress and options in two table files under one directory. Nothing is cached: a
 * getter loads the whole file, and a setter loads it, changes the decoded part and saves the same
 * table again, so entries not decoded here stay in it. A file that is there but cannot be read is
 * flagged on loading, and the write that follows refuses to replace it. Each save ends in `saved`,
 * which calls the listeners. `create` belongs at the start: it clears leftovers and writes missing
 * files.
 */
#include "persistence/database.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <utility>

#include "engine/system/print_debug.h"
#include "engine/system/warnings.h"
#include "persistence/atomic_file.h"
#include "persistence/load_save.h"
#include "persistence/stored_window.h"

namespace zumbo {

namespace {

// The order is a fixed layout of 13 values, with the old stars at index 10 to 12. `getLevelInfo`
// inserts at 10, so a change here must be matched there.
std::vector<int> levelsInfo(const LevelProgress& p) {
  return {p.lives_left,  p.level_unlocked, p.time_bonus, p.lives_bonus, p.score_bonus,
          p.total_score, p.high_score,     p.star1,      p.star2,       p.star3,
          p.old_star1,   p.old_star2,      p.old_star3};
}

// The result's stars count only together with the stars before them.
void takeStars(LevelProgress& record, const LevelResult& result) {
  // Stars of 1, 0, 1 are stored as 1, 0, 0. The old stars only rise, so a weaker replay keeps what
  // was earned before.
  record.star1 = result.star1 == 1 ? 1 : 0;
  record.star2 = result.star1 == 1 && result.star2 == 1 ? 1 : 0;
  record.star3 = record.star2 == 1 && result.star3 == 1 ? 1 : 0;
  record.old_star1 = std::max(record.old_star1, record.star1);
  record.old_star2 = std::max(record.old_star2, record.star2);
  record.old_star3 = std::max(record.old_star3, record.star3);
}

}  // namespace

// A negative level count becomes 0, so the loops over levels and the size passed to `reserve` stay
// valid. Without a clock in `now`, the system time is used.
Database::Database(std::string directory, int levelCount, int gamesPerAd,
                   std::function<double()> now)
    : m_directory(std::move(directory)),
      m_levelCount(std::max(levelCount, 0)),
      m_gamesPerAd(gamesPerAd),
      m_now(std::move(now)) {}

std::int64_t Database::now() const {
  double seconds = m_now ? m_now() : static_cast<double>(std::time(nullptr));
  return static_cast<std::int64_t>(std::floor(seconds));
}

bool Database::create() {
  // The files may all be there and still no save would succeed: say so once, at the start.
  if (!atomic_file::canCreateFilesIn(m_directory.root())) {
    engine::warnings::warn("the documents directory " + m_directory.root() +
                           " cannot be written: progress and settings will not be saved");
    // Goes through `saved` so that the failure listener hears of it now and not at the first save.
    return saved(kLevelsFile, false);
  }
  atomic_file::removeOrphans(levelsPath());
  atomic_file::removeOrphans(optionsPath());
  // Only a file found here can be damaged; one written now from the defaults is not read back.
  bool levelsFound = atomic_file::isThere(levelsPath());
  bool optionsFound = atomic_file::isThere(optionsPath());
  // Both files are prepared before the results are combined, so a failure with the levels does not
  // keep the options from being written.
  bool levels = prepare(levelsPath(), [this] { return writeDefaultLevels(); });
  bool options = prepare(optionsPath(), [this] {
    OptionsFile file{{}, defaultOptions(now())};
    return writeOptionsFile(file);
  });
  if (levelsFound) tellOfDamage(levelsPath());
  if (optionsFound) tellOfDamage(optionsPath());
  if (!levels || !options)
    engine::warnings::warn("a data file in " + m_directory.root() +
                           " cannot be written: progress and settings will not all be saved");
  return levels && options;
}

bool Database::prepare(const std::string& path, const std::function<bool()>& writeDefaults) const {
  if (!atomic_file::isThere(path)) return writeDefaults();
  // One byte is enough to show that the file can be read; an empty file passes as well, and a
  // directory at that path does not.
  if (atomic_file::readAll(path, 1)) return true;
  engine::warnings::warn(path + " is there but cannot be read: it is left as it is");
  return false;
}

Database::LevelsFile Database::readLevels() const {
  auto table = load_save::Load(levelsPath());
  // A missing file gives an empty table and may be written later; only one that is there and fails
  // to load is marked unreadable.
  LevelsFile file{table.value_or(Table{}), {}, !table && atomic_file::isThere(levelsPath())};
  file.records.reserve(static_cast<std::size_t>(m_levelCount));
  for (int n = 1; n <= m_levelCount; ++n) {
    auto it = file.table.find(static_cast<double>(n));
    // A level with no entry still gets a record, so `records` holds one per level and level n is
    // at n - 1.
    file.records.push_back(readProgress(it == file.table.end() ? nullptr : &it->second, n));
  }
  file.memory = readPlayMemory(file.table);
  return file;
}

bool Database::writeLevels(LevelsFile& file) const {
  if (file.unreadable) return saved(kLevelsFile, refuseToWriteOver(levelsPath()));
  for (int n = 1; n <= m_levelCount; ++n) {
    auto& slot = file.table[static_cast<double>(n)];
    // A slot that is new or holds some other kind of value becomes an empty subtable, since
    // `std::get` would throw on it; an existing subtable is updated in place.
    if (!std::holds_alternative<SubTable>(slot)) slot = SubTable{};
    writeProgress(file.records[static_cast<std::size_t>(n - 1)], std::get<SubTable>(slot));
  }
  writePlayMemory(file.memory, file.table);
  return saved(kLevelsFile, load_save::Save(file.table, levelsPath(), m_durability));
}

// Starts from an empty table and not from the stored one, so other entries in the file do not
// survive.
bool Database::writeDefaultLevels() const {
  LevelsFile file;
  for (int n = 1; n <= m_levelCount; ++n) file.records.push_back(defaultProgress(n));
  return writeLevels(file);
}

std::vector<std::vector<int>> Database::getLevelsInfos(int first, int last) const {
  std::vector<std::vector<int>> infos;
  for (const LevelProgress& level : levelsProgress(first, last)) infos.push_back(levelsInfo(level));
  return infos;
}

std::vector<LevelProgress> Database::levelsProgress(int first, int last) const {
  if (first < 1 || last > m_levelCount)
    engine::print_debug::print_d("levels " + std::to_string(first) + " to " + std::to_string(last) +
                                 " reach beyond the level table");
  LevelsFile file = readLevels();
  std::vector<LevelProgress> levels;
  // The range is clamped: with 20 levels, 18 to 25 gives three records, and a range that misses
  // the table gives none.
  for (int n = std::max(first, 1); n <= std::min(last, m_levelCount); ++n)
    levels.push_back(file.records[static_cast<std::size_t>(n - 1)]);
  return levels;
}

LevelProgress Database::levelProgress(int n) const {
  if (!isLevel(n)) return {};
  return readLevels().records[static_cast<std::size_t>(n - 1)];
}

std::vector<int> Database::getLevelInfo(int n) const {
  if (!isLevel(n)) return {};
  LevelsFile file = readLevels();
  // The same layout with the next level's lock inserted before the old stars.
  std::vector<int> info = levelsInfo(file.records[static_cast<std::size_t>(n - 1)]);
  // Records count from 0, so index n is level n + 1; the last level has no next one and reports 0.
  int nextUnlocked = isLevel(n + 1) ? file.records[static_cast<std::size_t>(n)].level_unlocked : 0;
  info.insert(info.begin() + 10, nextUnlocked);
  return info;
}

bool Database::setLevelInfo(const LevelResult& result) {
  if (!isLevel(result.id)) {
    engine::print_debug::print_d("setLevelInfo: no level " + std::to_string(result.id));
    return false;
  }
  LevelsFile file = readLevels();
  LevelProgress& record = file.records[static_cast<std::size_t>(result.id - 1)];
  takeStars(record, result);
  record.lives_left = result.lives_left;
  record.time_used = result.seconds_left;
  record.time_bonus = result.time_bonus;
  record.lives_bonus = result.lives_bonus;
  record.score_bonus = result.score_bonus;
  record.total_score = result.total_score;
  record.high_score = std::max(record.high_score, result.total_score);
  if (isLevel(result.id + 1)) {
    LevelProgress& next = file.records[static_cast<std::size_t>(result.id)];
    // Unlocking goes one way: a result without it leaves an open level open.
    if (next.level_unlocked == 1 || result.level_unlocked == 1) next.level_unlocked = 1;
  }
  file.memory.learnt = file.memory.learnt | result.learnt;
  // A result that unlocks ends the losing streak; lost level 0 matches no level, so the next loss
  // counts from 1.
  if (result.level_unlocked == 1) file.memory.lost_level = file.memory.losses_in_a_row = 0;
  return writeLevels(file);
}

bool Database::setLevelInfoFailed(const LevelResult& result) {
  if (!isLevel(result.id)) {
    engine::print_debug::print_d("setLevelInfoFailed: no level " + std::to_string(result.id));
    return false;
  }
  LevelsFile file = readLevels();
  LevelProgress& record = file.records[static_cast<std::size_t>(result.id - 1)];
  // Only the figures of the last play are cleared; the high score, stars and unlock stay.
  record.lives_left = record.time_used = record.time_bonus = 0;
  record.lives_bonus = record.score_bonus = record.total_score = 0;
  PlayMemory& memory = file.memory;
  memory.learnt = memory.learnt | result.learnt;
  // Losses on levels 5, 5 and 7 give 1, 2 and 1. The comparison needs the previous `lost_level`,
  // so it comes before the assignment below.
  memory.losses_in_a_row = memory.lost_level == result.id ? memory.losses_in_a_row + 1 : 1;
  memory.lost_level = result.id;
  return writeLevels(file);
}

PlayMemory Database::playMemory() const {
  return readLevels().memory;
}

bool Database::clearAllLevels() {
  return writeDefaultLevels();
}

Database::OptionsFile Database::readOptionsFile() const {
  auto loaded = load_save::Load(optionsPath());
  Table table = loaded.value_or(Table{});
  StoredOptions options = readOptions(table, now());
  return {std::move(table), options, !loaded && atomic_file::isThere(optionsPath())};
}

bool Database::writeOptionsFile(OptionsFile& file) const {
  if (file.unreadable) return saved(kOptionsFile, refuseToWriteOver(optionsPath()));
  writeOptions(file.options, file.table);
  return saved(kOptionsFile, load_save::Save(file.table, optionsPath(), m_durability));
}

bool Database::refuseToWriteOver(const std::string& path) const {
  engine::warnings::warn(path + " is there but cannot be read: it is not written over");
  return false;
}

bool Database::saved(const char* file, bool written) const {
  if (written) {
    m_saveFailing = false;
    if (m_onSave) m_onSave(file);
    return true;
  }
  // The failure listener is called once per run of failures: fail, fail, success, fail calls it
  // for the first and the last. Both files share the flag, so a good save of either one ends the
  // run.
  if (!std::exchange(m_saveFailing, true) && m_onSaveFailed) m_onSaveFailed(file);
  return false;
}

void Database::tellOfDamage(const std::string& path) const {
  auto inspection = load_save::Inspect(path);
  if (!inspection) return;
  if (inspection->cut)
    engine::warnings::warn(path + " is larger than any store file could be: only its first " +
                           std::to_string(load_save::kLargestFile >> 20) +
                           " MB is read, and the next save keeps what that holds");
  if (inspection->strayBytes > 0)
    engine::warnings::warn(path + ": " + std::to_string(inspection->strayBytes) +
                           " bytes form no entry (damage); the next save drops them");
}

bool Database::updateOptions(const std::function<void(StoredOptions&)>& change) const {
  OptionsFile file = readOptionsFile();
  change(file.options);
  return writeOptionsFile(file);
}

double Database::getMusic() const {
  return readOptionsFile().options.music;
}

bool Database::setMusic(double volume) {
  return updateOptions([volume](StoredOptions& o) { o.music = volume; });
}

double Database::getSound() const {
  return readOptionsFile().options.sound;
}

bool Database::setSound(double volume) {
  return updateOptions([volume](StoredOptions& o) { o.sound = volume; });
}

int Database::getMenuSize() const {
  return readOptionsFile().options.menu_size;
}

bool Database::setMenuSize(int size) {
  return updateOptions([size](StoredOptions& o) { o.menu_size = size; });
}

bool Database::getSetAdsCount() {
  OptionsFile file = readOptionsFile();
  file.options.ads_cnt += 1;
  writeOptionsFile(file);
  // The answer follows from the raised count: with 3 games per ad, counts 3, 6 and 9 give true. It
  // does not depend on whether the save succeeded, and the check for a positive setting also keeps
  // the remainder from dividing by zero.
  return m_gamesPerAd > 0 && file.options.ads_cnt % m_gamesPerAd == 0;
}

RateDialog Database::getRateDialog() const {
  StoredOptions options = readOptionsFile().options;
  return {options.rate_dialog_choice, options.rate_dialog_first_show_date};
}

bool Database::setRateDialog(int choice, std::int64_t date) {
  return updateOptions([choice, date](StoredOptions& o) {
    o.rate_dialog_choice = choice;
    o.rate_dialog_first_show_date = date;
  });
}

engine::WindowSettings Database::getWindow() const {
  return readStoredWindow(readOptionsFile().table);
}

bool Database::setWindow(const engine::WindowSettings& window) {
  OptionsFile file = readOptionsFile();
  // The window lives in the options table beside the decoded options; `writeOptionsFile` then
  // writes those into the same table, so one save stores both.
  writeStoredWindow(window, file.table);
  return writeOptionsFile(file);
}

}  // namespace zumbo
