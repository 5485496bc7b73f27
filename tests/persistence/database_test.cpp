/*
 * Runs the store of level progress and settings against real files in a temporary directory.
 * Results go in through setLevelInfo() or setLevelInfoFailed() and settings through their setters;
 * the tests read them back by getter, by parsing the file with load_save::Load, or as raw bytes.
 * Many tests write levels.data or options.data by hand first, to see what damaged, partial or
 * oversized content turns into. Opening another Database on the same directory plays the part of a
 * new run of the game, so what it reports has to come from the files.
 */
#include "persistence/database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/testing/temp_dir.h"
#include "persistence/load_save.h"

using namespace zumbo;

using engine::TempDir;

namespace {

constexpr int kLevels = 5;
// The half second shows that the stored date is cut to whole seconds: the default comes out as
// 1'700'000'000 minus one day of 86400 seconds.
constexpr double kNow = 1'700'000'000.5;

// Binary mode keeps the bytes as they are, so two reads can be compared exactly. A file that
// cannot be opened reads as an empty string.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const std::string& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

class DatabaseTest : public ::testing::Test {
 protected:
  // Builds a separate store on the same directory with a fixed clock, so dates are predictable.
  // The 5 after the level count is the interval at which getSetAdsCount() answers true.
  Database open() const {
    return Database(m_dir.path(), kLevels, 5, [] { return kNow; });
  }
  // Reads the file past the store's getters. value() throws if nothing could be loaded, which
  // fails the test.
  Table levelsTable() const { return load_save::Load(m_db.levelsPath()).value(); }
  // Level records sit under numeric keys and other entries under text keys, so n is a double. A
  // missing level throws from at().
  SubTable levelRecord(double n) const { return std::get<SubTable>(levelsTable().at(n)); }

  TempDir m_dir;
  // Must follow m_dir, because open() uses its path while the members are being initialised.
  Database m_db = open();
};

// A finished run whose bonuses add up to its total: for 9000 they are 4000 + 3000 + 2000. `unlock`
// tells whether the result opens the level after `id`, not the level itself.
LevelResult run(int id, int total, int star1, int star2, int star3, int unlock = 1) {
  return {.id = id,
          .lives_left = 3,
          .level_unlocked = unlock,
          .seconds_left = 4,
          .time_bonus = 4000,
          .lives_bonus = 3000,
          .score_bonus = total - 7000,
          .total_score = total,
          .star1 = star1,
          .star2 = star2,
          .star3 = star3};
}

TEST_F(DatabaseTest, FirstLaunchWritesBothFilesWithTheirDefaults) {
  ASSERT_TRUE(m_db.create());
  Table levels = levelsTable();
  ASSERT_EQ(levels.size(), static_cast<std::size_t>(kLevels));
  for (int n = 1; n <= kLevels; ++n) {
    SubTable record = std::get<SubTable>(levels.at(static_cast<double>(n)));
    EXPECT_EQ(record.size(), 14u);
    // Level 1 starts open and the rest locked; otherwise a new player could start nothing.
    EXPECT_EQ(record.at(std::string("level_unlocked")), TableScalar(n == 1 ? 1.0 : 0.0));
    EXPECT_EQ(record.at(std::string("high_score")), TableScalar(0.0));
  }
  Table options{{std::string("music"), 0.6},
                {std::string("sound"), 0.8},
                {std::string("menu_size"), 3.0},
                {std::string("ads_cnt"), 0.0},
                {std::string("rate_dialog_choice"), 1.0},
                {std::string("rate_dialog_first_show_date"), 1'700'000'000.0 - 86400}};
  EXPECT_EQ(load_save::Load(m_db.optionsPath()), options);
  // The exact list of entries also shows that saving leaves no temporary file behind.
  EXPECT_EQ(m_dir.entries(), (std::vector<std::string>{"levels.data", "options.data"}));
}

TEST_F(DatabaseTest, CreateKeepsExistingFilesAndRemovesOrphanedTemporaries) {
  writeFile(m_db.levelsPath(), "1:high_score=900~");
  writeFile(m_db.optionsPath(), "music=0.1~");
  // A leftover from an interrupted save, cut off in the middle of an entry. create() removes it
  // and takes nothing from it.
  writeFile(m_db.levelsPath() + ".tmp-Ab12Cd", "1:high");
  ASSERT_TRUE(m_db.create());
  EXPECT_EQ(readFile(m_db.levelsPath()), "1:high_score=900~");
  EXPECT_EQ(readFile(m_db.optionsPath()), "music=0.1~");
  EXPECT_EQ(m_dir.entries(), (std::vector<std::string>{"levels.data", "options.data"}));
  // Position 6 of the level vector is the high score.
  EXPECT_EQ(m_db.getLevelInfo(1)[6], 900);
  EXPECT_EQ(m_db.getMusic(), 0.1);
}

TEST_F(DatabaseTest, AStarCountsOnlyWithTheStarsBeforeIt) {
  struct Case {
    int given[3];
    int stored[3];
  };
  const Case cases[] = {
      {{1, 0, 1}, {1, 0, 0}}, {{0, 1, 1}, {0, 0, 0}}, {{1, 1, 0}, {1, 1, 0}},
      {{1, 1, 1}, {1, 1, 1}}, {{0, 0, 1}, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    // Old stars never fall, so without this reset one case would leak into the next.
    ASSERT_TRUE(m_db.clearAllLevels());
    ASSERT_TRUE(m_db.setLevelInfo(run(2, 9000, c.given[0], c.given[1], c.given[2])));
    // Positions 7 to 9 hold the stars of the last run and 11 to 13 the old stars; position 10
    // between them is no star. For {1, 0, 1} the third star is dropped because the second is
    // missing.
    auto info = m_db.getLevelInfo(2);
    std::vector<int> stars(info.begin() + 7, info.begin() + 10);
    std::vector<int> oldStars(info.begin() + 11, info.end());
    EXPECT_EQ(stars, std::vector<int>(c.stored, c.stored + 3)) << c.given[0] << c.given[1];
    EXPECT_EQ(oldStars, stars) << "old stars rise with the stars on a fresh level";
  }
}

TEST_F(DatabaseTest, OldStarsAndHighScoreNeverFall) {
  ASSERT_TRUE(m_db.create());
  ASSERT_TRUE(m_db.setLevelInfo(run(1, 9000, 1, 1, 1)));
  // A worse run replaces the stars and the total, while the old stars and the high score keep the
  // best so far.
  ASSERT_TRUE(m_db.setLevelInfo(run(1, 8000, 1, 0, 0)));
  auto info = m_db.getLevelInfo(1);
  EXPECT_EQ(info[5], 8000) << "the last total is stored";
  EXPECT_EQ(info[6], 9000) << "a lower total keeps the high score";
  EXPECT_EQ(std::vector<int>(info.begin() + 7, info.begin() + 10), (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(std::vector<int>(info.begin() + 11, info.end()), (std::vector<int>{1, 1, 1}));

  ASSERT_TRUE(m_db.setLevelInfo(run(1, 9000, 1, 0, 0)));
  EXPECT_EQ(m_db.getLevelInfo(1)[6], 9000);
  // The high score rises on a larger total even when the run earned no star.
  ASSERT_TRUE(m_db.setLevelInfo(run(1, 9500, 0, 0, 0)));
  EXPECT_EQ(m_db.getLevelInfo(1)[6], 9500);

  // The result board's zero record of a lost level.
  ASSERT_TRUE(m_db.setLevelInfo(LevelResult{.id = 1}));
  info = m_db.getLevelInfo(1);
  // The zeros overwrite the last run, but the open level at position 1, the high score of 9500,
  // the old stars and position 10 survive.
  EXPECT_EQ(info, (std::vector<int>{0, 1, 0, 0, 0, 0, 9500, 0, 0, 0, 1, 1, 1, 1}));
}

TEST_F(DatabaseTest, CompletingALevelUnlocksTheNextOnly) {
  ASSERT_TRUE(m_db.create());
  // The last argument clears the unlock flag, so the win is stored without opening level 2.
  ASSERT_TRUE(m_db.setLevelInfo(run(1, 9000, 1, 0, 0, 0)));
  EXPECT_EQ(m_db.getLevelInfo(1)[10], 0) << "a result without the unlock flag unlocks nothing";
  ASSERT_TRUE(m_db.setLevelInfo(run(1, 9000, 1, 0, 0)));
  // Position 10 turns to 1 together with the opening of the next level, whose own flag is at
  // position 1.
  EXPECT_EQ(m_db.getLevelInfo(1)[10], 1);
  EXPECT_EQ(m_db.getLevelInfo(2)[1], 1);
  EXPECT_EQ(m_db.getLevelInfo(2)[10], 0);
  ASSERT_TRUE(m_db.setLevelInfo(run(1, 9000, 1, 0, 0, 0)));
  EXPECT_EQ(m_db.getLevelInfo(2)[1], 1) << "an unlocked level stays unlocked";

  // The last level has none after it: position 10 stays 0 and no sixth record is added to the
  // file.
  ASSERT_TRUE(m_db.setLevelInfo(run(kLevels, 9000, 1, 1, 1)));
  EXPECT_EQ(m_db.getLevelInfo(kLevels)[10], 0);
  EXPECT_EQ(levelsTable().size(), static_cast<std::size_t>(kLevels));
  // Level numbers outside 1 to kLevels give an empty vector, so a caller must check before
  // indexing.
  EXPECT_TRUE(m_db.getLevelInfo(kLevels + 1).empty());
  EXPECT_TRUE(m_db.getLevelInfo(0).empty());
}

TEST_F(DatabaseTest, GameOverZeroesTheLastRunButKeepsTheStars) {
  ASSERT_TRUE(m_db.create());
  ASSERT_TRUE(m_db.setLevelInfo(run(3, 9000, 1, 1, 0)));
  // Unlike setLevelInfo(), which writes zeros over the stars as well, this call leaves the stars
  // 1, 1, 0 of the earlier run in place.
  ASSERT_TRUE(m_db.setLevelInfoFailed(LevelResult{.id = 3}));
  EXPECT_EQ(m_db.getLevelInfo(3), (std::vector<int>{0, 0, 0, 0, 0, 0, 9000, 1, 1, 0, 1, 1, 1, 0}));
  EXPECT_EQ(levelRecord(3).at(std::string("time_used")), TableScalar(0.0));
}

TEST_F(DatabaseTest, UnknownLevelsAreRefusedAndLeaveTheFile) {
  ASSERT_TRUE(m_db.create());
  std::string before = readFile(m_db.levelsPath());
  EXPECT_FALSE(m_db.setLevelInfo(run(kLevels + 1, 9000, 1, 1, 1)));
  EXPECT_FALSE(m_db.setLevelInfo(run(0, 9000, 1, 1, 1)));
  EXPECT_FALSE(m_db.setLevelInfoFailed(LevelResult{.id = -1}));
  // Refused results must not cause a rewrite, so the bytes are compared and not just the values.
  EXPECT_EQ(readFile(m_db.levelsPath()), before);
}

TEST_F(DatabaseTest, LevelsInfosListsTheRangeInItsLayout) {
  ASSERT_TRUE(m_db.create());
  ASSERT_TRUE(m_db.setLevelInfo(run(2, 9000, 1, 1, 0)));
  auto infos = m_db.getLevelsInfos(2, 3);
  ASSERT_EQ(infos.size(), 2u);
  // This layout has 13 values against the 14 of getLevelInfo(): position 10 is left out, so the
  // old stars start there. Level 2 itself is still locked, as its result opened level 3.
  EXPECT_EQ(infos[0], (std::vector<int>{3, 0, 4000, 3000, 2000, 9000, 9000, 1, 1, 0, 1, 1, 0}));
  EXPECT_EQ(infos[1], (std::vector<int>{0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  // A page reaching past the table lists the levels there are.
  EXPECT_EQ(m_db.getLevelsInfos(1, 10).size(), static_cast<std::size_t>(kLevels));
  EXPECT_TRUE(m_db.getLevelsInfos(11, 20).empty());
}

TEST_F(DatabaseTest, ClearAllLevelsLeavesTheSettings) {
  ASSERT_TRUE(m_db.create());
  ASSERT_TRUE(m_db.setMusic(0.3));
  ASSERT_TRUE(m_db.setLevelInfo(run(1, 9000, 1, 1, 1)));
  // Settings live in a file of their own; comparing its bytes shows that clearing the progress
  // does not rewrite it with other content.
  std::string options = readFile(m_db.optionsPath());
  ASSERT_TRUE(m_db.clearAllLevels());
  EXPECT_EQ(readFile(m_db.optionsPath()), options);
  // Clearing returns to the first-launch state, in which level 1 is open.
  EXPECT_EQ(m_db.getLevelInfo(1), (std::vector<int>{0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(m_db.getLevelInfo(2)[1], 0);
}

TEST_F(DatabaseTest, SettingsAndRateDialogRoundTrip) {
  ASSERT_TRUE(m_db.create());
  EXPECT_EQ(m_db.getRateDialog().rate_dialog_choice, 1);
  EXPECT_EQ(m_db.getRateDialog().rate_dialog_first_show_date, 1'700'000'000 - 86400);
  ASSERT_TRUE(m_db.setMusic(0.25));
  ASSERT_TRUE(m_db.setSound(0));
  ASSERT_TRUE(m_db.setMenuSize(2));
  ASSERT_TRUE(m_db.setRateDialog(3, 1'800'000'000));
  // The values are read through a second store, so they must have reached the file.
  Database again = open();
  EXPECT_EQ(again.getMusic(), 0.25);
  EXPECT_EQ(again.getSound(), 0);
  EXPECT_EQ(again.getMenuSize(), 2);
  EXPECT_EQ(again.getRateDialog().rate_dialog_choice, 3);
  EXPECT_EQ(again.getRateDialog().rate_dialog_first_show_date, 1'800'000'000);
}

TEST_F(DatabaseTest, AdvertCountIsTrueEveryFifthGameAcrossRuns) {
  ASSERT_TRUE(m_db.create());
  std::vector<int> trueAt;
  for (int game = 1; game <= 15; ++game) {
    Database fresh = open();  // a new run of the game each time
    // The call counts the game and answers in one step, so it must be made once per game. The
    // count is kept in the file, which is why it goes on across the new stores.
    if (fresh.getSetAdsCount()) trueAt.push_back(game);
  }
  EXPECT_EQ(trueAt, (std::vector<int>{5, 10, 15}));
}

TEST_F(DatabaseTest, ShortOrDamagedLevelsFileKeepsWhatItHolds) {
  // Written when the table had three levels; level 2 lacks fields, one holds garbage.
  writeFile(m_db.levelsPath(),
            "1:level_unlocked=1~1:high_score=700~1:old_star1=1~"
            "2:level_unlocked=1~2:high_score=x\x01~"
            "3:level_unlocked=1~3:star1=0.5~3:high_score=1e99~stray=1~9:mystery=2~");
  writeFile(m_db.optionsPath(), "music=0.6~");
  // Both files exist, so they are kept as they are; the missing records are not needed for
  // reading.
  ASSERT_TRUE(m_db.create());
  auto infos = m_db.getLevelsInfos(1, kLevels);
  ASSERT_EQ(infos.size(), static_cast<std::size_t>(kLevels));
  // What can be read stays: the open level, the 700 points and one old star. Fields that are
  // absent read as 0.
  EXPECT_EQ(infos[0], (std::vector<int>{0, 1, 0, 0, 0, 0, 700, 0, 0, 0, 1, 0, 0}));
  EXPECT_EQ(infos[1], (std::vector<int>{0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  // Half a star and 1e99 points are numbers but not valid values for these fields, so both read as
  // 0, while the open flag beside them still counts.
  EXPECT_EQ(infos[2], (std::vector<int>{0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  // No record at all reads as a locked level without points.
  EXPECT_EQ(infos[3], (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

  // The next write fills in every record and keeps what the store does not know.
  ASSERT_TRUE(m_db.setLevelInfo(run(4, 9000, 1, 0, 0)));
  Table levels = levelsTable();
  for (int n = 1; n <= kLevels; ++n)
    EXPECT_EQ(std::get<SubTable>(levels.at(static_cast<double>(n))).size(), 14u) << n;
  EXPECT_EQ(std::get<SubTable>(levels.at(1.0)).at(std::string("high_score")), TableScalar(700.0));
  // An unknown text key and an unknown level number are carried through the rewrite instead of
  // being dropped.
  EXPECT_EQ(levels.at(std::string("stray")), TableValue(1.0));
  EXPECT_EQ(levels.at(9.0), TableValue(SubTable{{std::string("mystery"), 2.0}}));
  // The win on level 4 opens level 5, whose record did not exist before this save.
  EXPECT_EQ(m_db.getLevelInfo(5)[1], 1);
}

TEST_F(DatabaseTest, DamagedOptionsFallBackToDefaultsWithoutTouchingProgress) {
  ASSERT_TRUE(m_db.create());
  ASSERT_TRUE(m_db.setLevelInfo(run(1, 9000, 1, 1, 1)));
  std::string levels = readFile(m_db.levelsPath());
  writeFile(m_db.optionsPath(), std::string("music=loud~sound~~\xff\xfe~menu_size=2.5~ads_cnt=-3~"
                                            "rate_dialog_choice=true~rate_dialog_first_show_da"));
  // Each setting falls back by itself: "loud" is no number, "sound" has no value, 2.5 is no whole
  // size, and "true" is no numeric choice. The date's entry is cut off before its value.
  EXPECT_EQ(m_db.getMusic(), 0.6);
  EXPECT_EQ(m_db.getSound(), 0.8);
  EXPECT_EQ(m_db.getMenuSize(), 3);
  EXPECT_EQ(m_db.getRateDialog().rate_dialog_choice, 1);
  EXPECT_EQ(m_db.getRateDialog().rate_dialog_first_show_date, 1'700'000'000 - 86400);
  EXPECT_FALSE(m_db.getSetAdsCount());
  ASSERT_TRUE(m_db.setSound(0.5));
  EXPECT_EQ(m_db.getSound(), 0.5);
  // Saving a setting rewrites the options file alone, so damage there cannot reach the progress.
  EXPECT_EQ(readFile(m_db.levelsPath()), levels);
}

TEST_F(DatabaseTest, AMissingFileDuringPlayReadsAsDefaultsAndIsWrittenAgain) {
  ASSERT_TRUE(m_db.create());
  std::filesystem::remove(m_db.levelsPath());
  // With the file gone the defaults are served, so level 1 is still open to play.
  EXPECT_EQ(m_db.getLevelInfo(1)[1], 1);
  ASSERT_TRUE(m_db.setLevelInfo(run(1, 9000, 1, 0, 0)));
  EXPECT_EQ(levelsTable().size(), static_cast<std::size_t>(kLevels));
}

// A save that failed dropped the win without a word; now the first failure is told, the ones
// after it are not, and a save that works ends the telling until saving fails again.
TEST(Database, SavingThatStopsWorkingIsToldOnceUntilItWorksAgain) {
  TempDir dir;
  // "docs" is not created yet, so the saves below have nowhere to write.
  Database db(dir.file("docs"), kLevels, 5, [] { return kNow; });
  std::vector<std::string> told;
  db.onSaveFailed([&told](const std::string& file) { told.push_back(file); });
  EXPECT_FALSE(db.create()) << "no directory yet";
  EXPECT_FALSE(db.setMusic(0.2));
  EXPECT_FALSE(db.setLevelInfo(run(1, 9000, 1, 0, 0)));
  // Three calls failed but one message came, naming the file at which create() failed first.
  EXPECT_EQ(told, std::vector<std::string>{"levels.data"});
  std::filesystem::create_directory(dir.file("docs"));
  // The first save that works ends the silence, so a later failure will be told again.
  EXPECT_TRUE(db.setMusic(0.2));
  EXPECT_TRUE(db.setSound(0.3));
  EXPECT_EQ(told.size(), 1u);
  // A directory where the options file should be: the next save fails, and is told.
  std::filesystem::remove(dir.file("docs/options.data"));
  // A directory under that name cannot be replaced by a file, which makes the save fail while the
  // folder around it stays writable.
  std::filesystem::create_directory(dir.file("docs/options.data"));
  EXPECT_FALSE(db.setMusic(0.4));
  EXPECT_FALSE(db.setMusic(0.5));
  EXPECT_EQ(told, (std::vector<std::string>{"levels.data", "options.data"}));
}

TEST(Database, WritesThatFailAreReported) {
  TempDir dir;
  Database db(dir.file("gone"), kLevels, 5, [] { return kNow; });
  EXPECT_FALSE(db.create());
  EXPECT_FALSE(db.setMusic(0.2));
  EXPECT_FALSE(db.setLevelInfo(run(1, 9000, 1, 0, 0)));
  // The refused 0.2 does not linger in memory: with no file to read, the getter gives the default.
  EXPECT_EQ(db.getMusic(), 0.6);
}

}  // namespace

// Garbage in levels.data was kept as unknown entries forever and written back at every save.
TEST_F(DatabaseTest, BytesThatFormNoEntryGoAtTheNextSaveAndUnknownEntriesStay) {
  std::string garbage;
  // Because 7919 is odd, 256 steps in a row produce all 256 byte values, starting 13, 252. The
  // garbage therefore also contains the separators '~', ':' and '=' of the format.
  for (int i = 0; i < 20000; ++i) garbage += static_cast<char>((i * 7919 + 13) % 256);
  writeFile(m_db.levelsPath(), garbage + "~1:high_score=600~1:level_unlocked=1~2:level_unlocked=1~" +
                                   "cloud_sync=true~2:gems=3~");
  ::testing::internal::CaptureStderr();
  // Loading warns about the damage; the file itself is cleaned by the next save, so the warning
  // must be captured around this call.
  EXPECT_TRUE(m_db.create());
  std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("bytes form no entry (damage); the next save drops them"), std::string::npos)
      << said;
  // Any result would do: a save rewrites the whole file, and with it the 20000 garbage bytes go.
  EXPECT_TRUE(m_db.setLevelInfoFailed({.id = 3}));
  std::string saved = readFile(m_db.levelsPath());
  EXPECT_LT(saved.size(), 3000u);
  Table table = levelsTable();
  EXPECT_EQ(table.at(std::string("cloud_sync")), TableValue(true));
  EXPECT_EQ(levelRecord(2).at(std::string("gems")), TableScalar(3.0));
  EXPECT_EQ(m_db.getLevelInfo(1)[6], 600);
  EXPECT_EQ(m_db.getLevelInfo(2)[1], 1);
  // Looks at the text keys alone, where leftovers of the garbage would show up. The play memory is
  // expected, since the lost run above has stored one.
  for (const auto& [key, value] : table) {
    if (const auto* name = std::get_if<std::string>(&key)) {
      EXPECT_TRUE(*name == "cloud_sync" || *name == kPlayMemoryKey)
          << "a stray key was kept: " << *name;
    }
  }
}

// A 45 MB options file made every start ten times slower; it is read only to its first MB, the
// start warns of it, and the next save writes what that held.
TEST_F(DatabaseTest, AStoreFileFarPastAnyRealSizeIsReadInPartWithAWarning) {
  std::string options = "music=0.3~sound=0.4~";
  // 45 << 20 is 47185920 bytes. The padding is nothing but separators, and the two real entries
  // stand at the front, inside the part that is read.
  options.resize(45 << 20, '~');
  writeFile(m_db.optionsPath(), options);
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(m_db.create());
  std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("options.data is larger than any store file could be: only its first 1 MB"),
            std::string::npos)
      << said;
  EXPECT_DOUBLE_EQ(m_db.getMusic(), 0.3);
  EXPECT_TRUE(m_db.setMenuSize(2));
  // The save writes the settings it knows and not the padding, so the file shrinks to below 1000
  // bytes.
  EXPECT_LT(readFile(m_db.optionsPath()).size(), 1000u);
  EXPECT_DOUBLE_EQ(m_db.getSound(), 0.4);
}

// A damaged options file with music=7 played the game at seven times full volume.
TEST_F(DatabaseTest, AVolumeOutsideZeroToOneReadsAsItsDefault) {
  // Values outside the range are replaced by the default, not moved to the nearest end: music=7
  // gives 0.6 and not 1. The second pair lies barely outside and is treated the same.
  for (const char* options : {"music=7~sound=-0.5~", "music=1.0000001~sound=-1e-9~"}) {
    writeFile(m_db.optionsPath(), options);
    EXPECT_EQ(m_db.getMusic(), 0.6) << options;
    EXPECT_EQ(m_db.getSound(), 0.8) << options;
  }
  // Both ends belong to the range, so full volume and silence are kept.
  writeFile(m_db.optionsPath(), "music=1~sound=0~");
  EXPECT_EQ(m_db.getMusic(), 1);
  EXPECT_EQ(m_db.getSound(), 0);
}

// The skip offer's count and the first-time hints outlast a run of the game: they ride with
// the level results the game stores anyway, in the progress file.
TEST_F(DatabaseTest, LossesInARowAndHintsLearntOutlastTheGame) {
  ASSERT_TRUE(m_db.create());
  // A store call and the play memory expected after it. The steps build on one another, so their
  // order matters.
  struct Step {
    std::function<bool(Database&)> store;
    int lostLevel, losses;
  };
  // One count is kept, for the level lost last. Two losses on level 4 give 2, a loss on level 3
  // starts at 1 there, and going back to level 4 starts at 1 again. A result that unlocks a level,
  // by win or skip, clears both values to 0.
  const Step steps[] = {
      {[](Database& db) { return db.setLevelInfoFailed({.id = 4}); }, 4, 1},
      {[](Database& db) { return db.setLevelInfoFailed({.id = 4}); }, 4, 2},
      // The board's store of a lost run unlocks nothing and counts nothing.
      {[](Database& db) { return db.setLevelInfo({.id = 4}); }, 4, 2},
      {[](Database& db) { return db.setLevelInfoFailed({.id = 3}); }, 3, 1},
      {[](Database& db) { return db.setLevelInfoFailed({.id = 4}); }, 4, 1},
      {[](Database& db) { return db.setLevelInfoFailed({.id = 4}); }, 4, 2},
      {[](Database& db) { return db.setLevelInfoFailed({.id = 4}); }, 4, 3},
      {[](Database& db) { return db.setLevelInfo(run(2, 9000, 1, 0, 0)); }, 0, 0},  // a win
      {[](Database& db) { return db.setLevelInfoFailed({.id = 5}); }, 5, 1},
      {[](Database& db) { return db.setLevelInfo({.id = 5, .level_unlocked = 1}); }, 0, 0},  // skip
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    Database game = open();  // a new run of the game before each step
    ASSERT_TRUE(steps[i].store(game)) << i;
    // Read by yet another store, so the memory is seen as the file holds it and not as the writing
    // store may remember it.
    PlayMemory memory = open().playMemory();
    EXPECT_EQ(memory.lost_level, steps[i].lostLevel) << i;
    EXPECT_EQ(memory.losses_in_a_row, steps[i].losses) << i;
  }

  // A hint learnt stays learnt, whatever later results say.
  ASSERT_TRUE(m_db.setLevelInfoFailed({.id = 1, .learnt = {.shot = true}}));
  // This result carries no learnt hint, and that must not erase the one stored before it.
  ASSERT_TRUE(m_db.setLevelInfo(run(1, 9000, 1, 1, 1)));
  EXPECT_TRUE(open().playMemory().learnt.shot);
  EXPECT_FALSE(open().playMemory().learnt.view_drag);
  LevelResult dragged = run(1, 9000, 1, 1, 1);
  // The two hints are merged separately: a result that brings the drag alone leaves the shot
  // learnt.
  dragged.learnt.view_drag = true;
  ASSERT_TRUE(m_db.setLevelInfo(dragged));
  EXPECT_TRUE(open().playMemory().learnt.shot);
  EXPECT_TRUE(open().playMemory().learnt.view_drag);
  EXPECT_EQ(m_db.levelProgress(1).old_star3, 1) << "the progress beside it";
}

// A progress file of an edition that kept no play memory loads whole and is written with its
// records as they were; a damaged memory is nothing remembered, never lost progress.
TEST_F(DatabaseTest, AFileWithoutOrWithADamagedPlayMemoryKeepsItsProgress) {
  const std::string old = "1:level_unlocked=1~1:high_score=700~1:old_star1=1~2:level_unlocked=1~";
  writeFile(m_db.levelsPath(), old);
  ASSERT_TRUE(m_db.create());
  PlayMemory memory = m_db.playMemory();
  EXPECT_FALSE(memory.learnt.shot || memory.learnt.view_drag);
  EXPECT_EQ(memory.losses_in_a_row, 0);
  // Neither a loss nor a hint, so there is still nothing to remember after this save.
  ASSERT_TRUE(m_db.setLevelInfo({.id = 3}));
  EXPECT_EQ(levelsTable().count(TableKey(std::string(kPlayMemoryKey))), 0u)
      << "nothing to remember writes no entry";
  EXPECT_EQ(m_db.levelProgress(1).high_score, 700);
  EXPECT_EQ(m_db.levelProgress(2).level_unlocked, 1);

  // Damage field by field: a flag of 7, a lost level that is no number, and a field the store does
  // not know. The good flag between them must still be read.
  writeFile(m_db.levelsPath(), old + "play:shot_learnt=7~play:view_drag_learnt=1~"
                                     "play:lost_level=x~play:losses_in_a_row=2~play:later=5~");
  memory = m_db.playMemory();
  EXPECT_FALSE(memory.learnt.shot) << "7 is no flag";
  EXPECT_TRUE(memory.learnt.view_drag);
  EXPECT_EQ(memory.losses_in_a_row, 0) << "a count without its level";
  EXPECT_EQ(m_db.levelProgress(1).high_score, 700);
  // This save goes through the damaged memory: lost_level is replaced by a valid 2, while the
  // unknown field and the level records are written back.
  ASSERT_TRUE(m_db.setLevelInfoFailed({.id = 2}));
  auto play = std::get<SubTable>(levelsTable().at(std::string(kPlayMemoryKey)));
  EXPECT_EQ(play.at(std::string("later")), TableScalar(5.0)) << "another edition's field stays";
  EXPECT_EQ(play.at(std::string("lost_level")), TableScalar(2.0));
  EXPECT_EQ(m_db.levelProgress(1).old_star1, 1);
}
