#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/desktop_window.h"
#include "engine/system/directories.h"
#include "persistence/atomic_file.h"
#include "persistence/level_progress.h"
#include "persistence/play_memory.h"
#include "persistence/stored_options.h"

namespace zumbo {

/// The outcome of a level run, as the teleport and the result board hand it in.
struct LevelResult {
  int id = 0;  ///< the level number, from 1
  int lives_left = 0;
  int level_unlocked = 0;  ///< 1 unlocks the next level
  int seconds_left = 0;    ///< on the clock at the teleport; stored as `time_used`
  int time_bonus = 0;
  int lives_bonus = 0;
  int score_bonus = 0;
  int total_score = 0;
  int star1 = 0;
  int star2 = 0;
  int star3 = 0;
  /// The hints the player showed by the run's end that they no longer need; the stored ones
  /// only turn on.
  LearntHints learnt;
};

/// The player's last answer to the rate dialog.
struct RateDialog {
  int rate_dialog_choice = 1;
  std::int64_t rate_dialog_first_show_date = 0;
};

/// The store of progress ("levels.data") and settings ("options.data") in one directory.
/// Every operation reads the whole file and writes it back whole; nothing is cached, and
/// entries the store does not know are kept. Writes report failure by returning false.
class Database {
 public:
  static constexpr const char* kLevelsFile = "levels.data";
  static constexpr const char* kOptionsFile = "options.data";

  /// A store in `directory` for `levelCount` levels; `now` gives wall-clock seconds
  /// (the system clock when empty); every `gamesPerAd`-th game shows an advert.
  Database(std::string directory, int levelCount, int gamesPerAd, std::function<double()> now = {});

  /// Writes each missing file with its defaults, leaving existing ones (also those it cannot
  /// read, which no save writes over); removes temporaries that an interrupted save left.
  /// False (with a trace) when a file could not be written or the directory takes no files:
  /// the game then runs without saving.
  bool create();
  /// From now on the files are replaced without waiting for the disk: for a scratch store that
  /// is thrown away after one play (a solver's try), never for a player's.
  void writeWithoutSyncs() { m_durability = atomic_file::Durability::Unsynced; }

  /// One array per level of first..last (clamped to the table): lives_left, level_unlocked,
  /// time_bonus, lives_bonus, score_bonus, total_score, high_score, star1..3, old_star1..3.
  std::vector<std::vector<int>> getLevelsInfos(int first, int last) const;
  /// Level n as lives_left, level_unlocked, time_bonus, lives_bonus, score_bonus, total_score,
  /// high_score, star1..3, the next level's level_unlocked (0 after the last), old_star1..3;
  /// empty when there is no level n.
  std::vector<int> getLevelInfo(int n) const;
  /// Levels first..last (clamped to the table) by their fields' names.
  std::vector<LevelProgress> levelsProgress(int first, int last) const;
  /// Level n by its fields' names; the progress of a level before it is played (all zero,
  /// locked) when there is no level n.
  LevelProgress levelProgress(int n) const;
  /// Stores a completed run: stars count only with those before them, old stars and the high
  /// score only rise, the next level unlocks; one that unlocks it (a win, a skip) ends the
  /// losses in a row. False for an unknown level.
  bool setLevelInfo(const LevelResult& result);
  /// Zeroes the last run's scores of level `result.id`; the stars stay. Counts a loss in a row
  /// when the level lost last is this one, else starts the count at one.
  bool setLevelInfoFailed(const LevelResult& result);
  /// The hints learnt and the losses in a row, as the runs stored so far left them.
  PlayMemory playMemory() const;
  /// Writes the default levels file over the old one: only level 1 stays unlocked, and the
  /// play memory starts afresh as in a new game.
  bool clearAllLevels();

  double getMusic() const;
  bool setMusic(double volume);
  double getSound() const;
  bool setSound(double volume);
  int getMenuSize() const;
  bool setMenuSize(int size);
  /// Counts a game; true when the count is a multiple of the games per advert.
  bool getSetAdsCount();
  RateDialog getRateDialog() const;
  bool setRateDialog(int choice, std::int64_t date);
  /// The desktop window as the player left it; the opening size when the file holds none.
  engine::WindowSettings getWindow() const;
  /// Remembers the window beside the settings, which stay as they are.
  bool setWindow(const engine::WindowSettings& window);

  /// Tells `listener` the file name ("levels.data" or "options.data") after each save that
  /// was written; an empty function stops telling.
  void onSave(std::function<void(const std::string& file)> listener) {
    m_onSave = std::move(listener);
  }
  /// Tells `listener` the file name when saving stops working: at the first save that fails
  /// (or a `create` that finds the directory closed to files), not at the failures after it,
  /// until a save works again. An empty function stops telling.
  void onSaveFailed(std::function<void(const std::string& file)> listener) {
    m_onSaveFailed = std::move(listener);
  }

  std::string levelsPath() const { return m_directory.path(kLevelsFile); }
  std::string optionsPath() const { return m_directory.path(kOptionsFile); }
  int levelCount() const { return m_levelCount; }

 private:
  // A file that is there but cannot be read is never written over: what it holds may come
  // back (its permissions mended, the disk remounted); only clearing the levels replaces it.
  struct LevelsFile {
    Table table;
    std::vector<LevelProgress> records;  // level n at n - 1
    bool unreadable = false;
    PlayMemory memory;
  };
  struct OptionsFile {
    Table table;
    StoredOptions options;
    bool unreadable = false;
  };

  LevelsFile readLevels() const;
  bool writeLevels(LevelsFile& file) const;
  bool writeDefaultLevels() const;
  OptionsFile readOptionsFile() const;
  bool writeOptionsFile(OptionsFile& file) const;
  bool updateOptions(const std::function<void(StoredOptions&)>& change) const;
  bool isLevel(int n) const { return n >= 1 && n <= m_levelCount; }
  std::int64_t now() const;
  bool saved(const char* file, bool written) const;
  // Warns once, at the start, of bytes the next save drops and of a file read only in part.
  void tellOfDamage(const std::string& path) const;
  bool refuseToWriteOver(const std::string& path) const;
  // Writes a missing file's defaults; false for a file that is there but cannot be read.
  bool prepare(const std::string& path, const std::function<bool()>& writeDefaults) const;

  engine::Directory m_directory;
  int m_levelCount;
  int m_gamesPerAd;
  std::function<double()> m_now;
  std::function<void(const std::string&)> m_onSave;
  std::function<void(const std::string&)> m_onSaveFailed;
  mutable bool m_saveFailing = false;  // the last save failed; told once
  atomic_file::Durability m_durability = atomic_file::Durability::Synced;
};

}  // namespace zumbo
