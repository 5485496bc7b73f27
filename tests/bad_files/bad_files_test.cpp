// The game launched through its shell on damaged, missing, read-only and foreign save files and
// level files: it starts, says in its debug trace what it must, and never loses sound progress.
#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "persistence/load_save.h"
#include "tests/shell/shell_fixture.h"
#include "ui/notice.h"

using namespace zumbo;

namespace {

namespace fs = std::filesystem;

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sound progress: level 1 won with two stars and a high score, level 2 open and tried.
const std::string kProgress =
    "1:lives_left=2~1:time_used=31~1:time_bonus=3100~1:lives_bonus=2000~1:score_bonus=800~"
    "1:total_score=5900~1:high_score=6100~1:level_unlocked=1~1:star1=1~1:star2=1~1:star3=0~"
    "1:old_star1=1~1:old_star2=1~1:old_star3=0~"
    "2:lives_left=0~2:time_used=0~2:time_bonus=0~2:lives_bonus=0~2:score_bonus=0~"
    "2:total_score=0~2:high_score=2500~2:level_unlocked=1~2:star1=0~2:star2=0~2:star3=0~"
    "2:old_star1=1~2:old_star2=0~2:old_star3=0~";

// Root passes every file mode: while this lives, a test run as root leaves its file access to
// an unprivileged user (for this thread only, the one the game runs on), so that modes stop the
// game as they would stop a player.
class FileAccessOfAUser {
 public:
  FileAccessOfAUser() {
    if (::geteuid() == 0) ::setfsuid(kNobody);
  }
  ~FileAccessOfAUser() {
    if (::geteuid() == 0) ::setfsuid(0);
  }
  FileAccessOfAUser(const FileAccessOfAUser&) = delete;
  FileAccessOfAUser& operator=(const FileAccessOfAUser&) = delete;

 private:
  static constexpr uid_t kNobody = 65534;
};

// Sets a file's or directory's mode for as long as it lives, then gives it back.
class Mode {
 public:
  Mode(std::string path, mode_t mode) : m_path(std::move(path)) {
    struct stat info {};
    ::stat(m_path.c_str(), &info);
    m_old = info.st_mode & 07777;
    ::chmod(m_path.c_str(), mode);
  }
  ~Mode() { ::chmod(m_path.c_str(), m_old); }
  Mode(const Mode&) = delete;
  Mode& operator=(const Mode&) = delete;

 private:
  std::string m_path;
  mode_t m_old = 0;
};

bool canWriteIn(const std::string& directory) {
  std::string probe = directory + "/probe";
  bool written = static_cast<bool>(std::ofstream(probe));
  if (written) fs::remove(probe);
  return written;
}

bool canRead(const std::string& path) {
  return static_cast<bool>(std::ifstream(path));
}

class BadFilesTest : public ::testing::Test {
 protected:
  std::string levelsPath() const { return m_documents.file(Database::kLevelsFile); }
  std::string optionsPath() const { return m_documents.file(Database::kOptionsFile); }
  void writeDocument(const std::string& name, const std::string& content) const {
    m_documents.write(name, content);
  }

  ~BadFilesTest() override { takeTrace(); }

  /// Launches the game through its shell on the files as the test left them and runs it to its
  /// main menu; its debug trace is kept from now on.
  void launch(const std::string& resources = engine::TestRuntime::repositoryAssets()) {
    takeTrace();
    m_trace.clear();
    ::testing::internal::CaptureStderr();
    m_capturing = true;
    m_game = std::make_unique<ShellFixture>(
        GameOptions{},
        engine::TestRuntimeOptions{.resourceDir = resources, .documentsDir = m_documents.path()});
    m_game->launchToMainMenu();
  }
  Game& game() { return m_game->m_game; }

  /// The debug trace since the launch says `words` (the release build writes no trace).
  void expectTraced(const std::string& words) {
    takeTrace();
    ::testing::internal::CaptureStderr();
    m_capturing = true;
#ifndef NDEBUG
    EXPECT_NE(m_trace.find(words), std::string::npos) << "no trace with '" << words << "' in\n"
                                                      << m_trace;
#else
    (void)words;
#endif
  }

  /// Standard error since the launch says `words`, in every build: a warning.
  void expectWarned(const std::string& words) {
    takeTrace();
    ::testing::internal::CaptureStderr();
    m_capturing = true;
    EXPECT_NE(m_trace.find("warning: "), std::string::npos) << m_trace;
    EXPECT_NE(m_trace.find(words), std::string::npos) << "no warning with '" << words << "' in\n"
                                                      << m_trace;
  }
  const Notice& notice() { return m_game->m_shell->notice(); }
  std::vector<std::string> eventsOf(const char* event) { return game().events->linesOf(event); }

  /// What the level selector reads of level n: [1] unlocked, [6] high score, [10..12] old stars.
  std::vector<int> levelInfo(int n) {
    return game().store.getLevelsInfos(n, n).at(0);
  }
  void expectSoundProgress() {
    EXPECT_EQ(levelInfo(1)[6], 6100);
    EXPECT_EQ(levelInfo(1)[10], 1);
    EXPECT_EQ(levelInfo(1)[11], 1);
    EXPECT_EQ(levelInfo(2)[1], 1) << "level 2 stays open";
    EXPECT_EQ(levelInfo(2)[6], 2500);
  }

  engine::TempDir m_documents;
  std::unique_ptr<ShellFixture> m_game;

 private:
  void takeTrace() {
    if (m_capturing) m_trace += ::testing::internal::GetCapturedStderr();
    m_capturing = false;
  }

  std::string m_trace;
  bool m_capturing = false;
};

TEST_F(BadFilesTest, ADamagedOptionsFileNeverTouchesTheLevelsProgress) {
  const std::string damaged[] = {
      "music=loud~sound~=~~:::~menu_size=3.5~ads_cnt=-4~",
      std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR~=:~\xff\xfe", 22),
      "",
      "music=0.4~sou",
      "1:star1=1~1:high_score=99~",
      "music=nan~sound=1e999~rate_dialog_choice=0x10~",
      "music=7~sound=-3~menu_size=99999999999999999999~",
  };
  for (const std::string& options : damaged) {
    SCOPED_TRACE(options);
    writeDocument(Database::kLevelsFile, kProgress);
    writeDocument(Database::kOptionsFile, options);
    launch();
    EXPECT_EQ(m_game->scene(), "main_menu");
    expectTraced("options file");
    EXPECT_GE(game().soundVolume, 0);
    EXPECT_LE(game().soundVolume, 1);
    EXPECT_GE(game().musicVolume, 0);
    EXPECT_LE(game().musicVolume, 1);
    // The player sets the music: the options file is sound again, the progress untouched.
    EXPECT_TRUE(game().store.setMusic(0.3));
    EXPECT_TRUE(m_game->choose("PLAY"));
    EXPECT_EQ(m_game->scene(), "level_selector");
    EXPECT_EQ(readFile(levelsPath()), kProgress);
    expectSoundProgress();
    auto stored = load_save::Load(optionsPath());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->at(std::string("music")), TableValue(0.3));
    m_game.reset();
  }
}

TEST_F(BadFilesTest, ADamagedLevelsFileKeepsEverySoundRecordThroughTheNextSave) {
  // Level 3's record is broken in every way an entry can be; levels 1 and 2 are whole.
  writeDocument(Database::kLevelsFile, "~~3:high_score~3:star1=maybe~:=~3~=4~\xff\xfe:\x01=\x02~" +
                                           kProgress + "3:level_unlocked=1~3:old_star1=7~4=5~4:=~");
  launch();
  EXPECT_EQ(m_game->scene(), "main_menu");
  EXPECT_TRUE(m_game->choose("PLAY"));
  EXPECT_EQ(m_game->scene(), "level_selector");
  expectTraced("levels file: level 3 lacks high_score");
  expectSoundProgress();
  EXPECT_EQ(levelInfo(3)[1], 1) << "what is sound of level 3 stays";
  // A run of level 4 is stored: the file is written whole again, every sound record with it.
  EXPECT_TRUE(game().store.setLevelInfoFailed({.id = 4}));
  expectSoundProgress();
  EXPECT_EQ(levelInfo(3)[1], 1);
  EXPECT_EQ(levelInfo(4)[1], 0);
  EXPECT_EQ(levelInfo(5)[1], 0);
}

TEST_F(BadFilesTest, AMissingFileIsCreatedAndTheOtherLeftAsItIs) {
  writeDocument(Database::kOptionsFile, "music=0.2~sound=0.4~");
  launch();
  EXPECT_EQ(readFile(optionsPath()), "music=0.2~sound=0.4~");
  EXPECT_DOUBLE_EQ(game().musicVolume, 0.2);
  EXPECT_DOUBLE_EQ(game().soundVolume, 0.4);
  EXPECT_EQ(levelInfo(1)[1], 1);
  EXPECT_EQ(levelInfo(2)[1], 0);
  m_game.reset();

  fs::remove(optionsPath());
  writeDocument(Database::kLevelsFile, kProgress);
  launch();
  EXPECT_EQ(readFile(levelsPath()), kProgress);
  EXPECT_TRUE(fs::exists(optionsPath()));
  EXPECT_DOUBLE_EQ(game().musicVolume, 0.6);
  expectSoundProgress();
}

// Folders where the files should be, and a levels file that is no table file at all.
TEST_F(BadFilesTest, ForeignThingsInPlaceOfTheFilesNeverStopTheGame) {
  fs::create_directories(levelsPath());
  fs::create_directories(optionsPath());
  launch();
  EXPECT_EQ(m_game->scene(), "main_menu");
  expectTraced("levels.data is there but cannot be read");
  EXPECT_DOUBLE_EQ(game().soundVolume, 0.8);
  EXPECT_EQ(levelInfo(1)[1], 1);
  EXPECT_TRUE(m_game->choose("PLAY"));
  EXPECT_EQ(m_game->scene(), "level_selector");
  EXPECT_FALSE(game().store.setMusic(0.1));
  EXPECT_TRUE(fs::is_directory(levelsPath()));
  m_game.reset();

  fs::remove(levelsPath());
  fs::remove(optionsPath());
  std::string bytes;
  for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((i * 7919) % 251);
  writeDocument(Database::kLevelsFile, bytes);
  launch();
  EXPECT_EQ(m_game->scene(), "main_menu");
  EXPECT_EQ(levelInfo(1)[1], 1);
  EXPECT_TRUE(m_game->choose("PLAY"));
  EXPECT_EQ(m_game->scene(), "level_selector");
}

TEST_F(BadFilesTest, AReadOnlyDocumentsDirectoryRunsWithoutSavingAndSaysSo) {
  writeDocument(Database::kLevelsFile, kProgress);
  writeDocument(Database::kOptionsFile, "music=0.2~sound=0.4~");
  {
    Mode readOnly(m_documents.path(), 0555);
    FileAccessOfAUser user;
    if (canWriteIn(m_documents.path())) GTEST_SKIP() << "the documents stay writable here";
    launch();
    EXPECT_EQ(m_game->scene(), "main_menu");
    // Told once, in the game, over the menu that came after it.
    EXPECT_EQ(notice().title(), "PROGRESS NOT SAVED");
    EXPECT_EQ(game().engine.stage().children().back()->contentBounds().yMin, 3);
    EXPECT_DOUBLE_EQ(game().musicVolume, 0.2);
    EXPECT_TRUE(m_game->choose("PLAY"));
    expectSoundProgress();
    m_game->advanceMs(Notice::kShownMs);
    EXPECT_FALSE(notice().isShown());
    EXPECT_FALSE(game().store.setMusic(0.9));
    EXPECT_FALSE(game().store.setLevelInfo({.id = 1, .level_unlocked = 1, .total_score = 9999}));
    EXPECT_FALSE(notice().isShown()) << "the failures after the first say nothing more";
    EXPECT_EQ(eventsOf("save_failed").size(), 1u);
    EXPECT_TRUE(m_game->choose("1"));
    m_game->advanceMs(1000);
    EXPECT_TRUE(game().levelGroup) << "level 1 is played all the same";
    m_game.reset();
  }
  expectWarned("cannot be written: progress and settings will not be saved");
  EXPECT_EQ(readFile(levelsPath()), kProgress);
  EXPECT_EQ(readFile(optionsPath()), "music=0.2~sound=0.4~");
  EXPECT_EQ(m_documents.entries(), (std::vector<std::string>{"levels.data", "options.data"}));
}

// A save that failed mid-game (a folder in place of the file) dropped the win without a word:
// the player is told once, plays on, and a save that works again says nothing.
TEST_F(BadFilesTest, AWinThatCannotBeSavedIsToldOnceAndPlayGoesOn) {
  writeDocument(Database::kLevelsFile, kProgress);
  launch();
  EXPECT_FALSE(notice().isShown());
  fs::remove(levelsPath());
  fs::create_directories(levelsPath() + "/in-the-way");
  EXPECT_FALSE(game().store.setLevelInfo({.id = 2, .level_unlocked = 1, .total_score = 4000}));
  EXPECT_EQ(notice().title(), "PROGRESS NOT SAVED");
  EXPECT_EQ(eventsOf("save_failed"),
            std::vector<std::string>{R"({"tick": 30, "event": "save_failed", "file": "levels.data"})"})
      << game().events->lines().back();
  expectWarned("levels.data");
  EXPECT_TRUE(m_game->choose("PLAY"));
  EXPECT_EQ(m_game->scene(), "level_selector") << "play goes on";
  m_game->advanceMs(Notice::kShownMs);
  fs::remove_all(levelsPath());
  EXPECT_TRUE(game().store.setLevelInfo({.id = 1, .level_unlocked = 1, .total_score = 4000}));
  EXPECT_FALSE(notice().isShown());
  EXPECT_EQ(eventsOf("save_failed").size(), 1u);
}

TEST_F(BadFilesTest, AFirstLaunchOnAReadOnlyDirectoryPlaysWithTheDefaults) {
  {
    Mode readOnly(m_documents.path(), 0555);
    FileAccessOfAUser user;
    if (canWriteIn(m_documents.path())) GTEST_SKIP() << "the documents stay writable here";
    launch();
    EXPECT_EQ(m_game->scene(), "main_menu");
    EXPECT_DOUBLE_EQ(game().soundVolume, 0.8);
    EXPECT_DOUBLE_EQ(game().musicVolume, 0.6);
    EXPECT_TRUE(m_game->choose("PLAY"));
    EXPECT_EQ(levelInfo(1)[1], 1);
    EXPECT_EQ(levelInfo(2)[1], 0);
    m_game.reset();
  }
  expectTraced("will not be saved");
  EXPECT_TRUE(m_documents.entries().empty());
}

// A levels file the game may not read (its mode, its owner) was written over with the defaults at
// the next start, and the progress in it was gone for good.
TEST_F(BadFilesTest, ALevelsFileThatCannotBeReadIsNeverWrittenOver) {
  writeDocument(Database::kLevelsFile, kProgress);
  {
    Mode writable(m_documents.path(), 0777);
    Mode unreadable(levelsPath(), 0);
    FileAccessOfAUser user;
    if (canRead(levelsPath())) GTEST_SKIP() << "the levels file stays readable here";
    launch();
    EXPECT_EQ(m_game->scene(), "main_menu");
    EXPECT_TRUE(m_game->choose("PLAY"));
    EXPECT_EQ(levelInfo(1)[1], 1) << "the game is played from its defaults";
    EXPECT_FALSE(game().store.setLevelInfoFailed({.id = 1}));
    EXPECT_TRUE(game().store.setMusic(0.5)) << "the options are saved all the same";
    m_game.reset();
  }
  expectTraced("levels.data is there but cannot be read");
  EXPECT_EQ(readFile(levelsPath()), kProgress);
  launch();
  expectSoundProgress();
  EXPECT_DOUBLE_EQ(game().musicVolume, 0.5);
}

// A levels file written by a later version of the game, with more levels and fields it does
// not know: they all stay when this version saves.
TEST_F(BadFilesTest, ALevelsFileFromALaterVersionKeepsItsLevelsAndKeys) {
  std::string future = kProgress + "cloud_sync=true~format=2~";
  for (int n = 1; n <= 60; ++n) future += std::to_string(n) + ":gems=" + std::to_string(n) + "~";
  future += "40:high_score=40400~40:level_unlocked=1~40:old_star1=1~";
  writeDocument(Database::kLevelsFile, future);
  launch();
  EXPECT_TRUE(m_game->choose("PLAY"));
  EXPECT_EQ(m_game->scene(), "level_selector");
  expectSoundProgress();
  EXPECT_TRUE(game().store.setLevelInfo({.id = 2, .level_unlocked = 1, .total_score = 2000}));

  auto stored = load_save::Load(levelsPath());
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->at(std::string("cloud_sync")), TableValue(true));
  EXPECT_EQ(stored->at(std::string("format")), TableValue(2.0));
  for (int n = 1; n <= 60; ++n) {
    const auto& record = std::get<SubTable>(stored->at(static_cast<double>(n)));
    EXPECT_EQ(record.at(std::string("gems")), TableScalar(static_cast<double>(n))) << n;
  }
  const auto& level40 = std::get<SubTable>(stored->at(40.0));
  EXPECT_EQ(level40.at(std::string("high_score")), TableScalar(40400.0));
  EXPECT_EQ(level40.at(std::string("old_star1")), TableScalar(1.0));
  expectSoundProgress();
  EXPECT_EQ(levelInfo(2)[5], 2000);
  EXPECT_EQ(levelInfo(3)[1], 1) << "the run opened level 3";
}

// The game's resources with its own copy of the level files, for a test to damage.
class ResourcesWithOwnLevels {
 public:
  ResourcesWithOwnLevels() {
    fs::path assets = engine::TestRuntime::repositoryAssets();
    for (const auto& entry : fs::directory_iterator(assets)) {
      fs::path target = fs::path(m_dir.path()) / entry.path().filename();
      if (entry.path().filename() == "levels")
        fs::copy(entry.path(), target, fs::copy_options::recursive);
      else
        fs::create_directory_symlink(entry.path(), target);
    }
  }
  const std::string& path() const { return m_dir.path(); }
  std::string level(const std::string& name) const { return m_dir.file("levels/" + name); }

 private:
  engine::TempDir m_dir;
};

// A damaged level-art atlas removed the ground and the stars from a dense screen's level: its
// "-hd" twin is now passed over for the standard atlas, as a missing one is.
TEST_F(BadFilesTest, ADamagedHdAtlasGivesWayToTheStandardOneAndTheLevelIsWhole) {
  engine::TempDir resources;
  fs::path assets = engine::TestRuntime::repositoryAssets();
  for (const auto& entry : fs::directory_iterator(assets))
    if (entry.path().filename() != "images")
      fs::create_directory_symlink(entry.path(), fs::path(resources.path()) / entry.path().filename());
  fs::create_directory(resources.file("images"));
  for (const auto& entry : fs::directory_iterator(assets / "images"))
    fs::create_symlink(entry.path(), resources.file("images/" + entry.path().filename().string()));
  auto objectsOfLevel2 = [this](const std::string& resourceDir) {
    m_game = std::make_unique<ShellFixture>(
        GameOptions{}, engine::TestRuntimeOptions{.mode = engine::RenderMode::Offscreen,
                                                  .contentScale = 2,
                                                  .resourceDir = resourceDir,
                                                  .documentsDir = m_documents.path()});
    m_game->launchToMainMenu();
    m_game->m_shell->switch_level(2);
    m_game->advanceMs(500);
    EXPECT_TRUE(game().levelGroup);
    std::size_t objects = game().levelGroup ? game().levelGroup->children().size() : 0;
    m_game.reset();
    return objects;
  };
  const std::size_t whole = objectsOfLevel2(resources.path());
  const std::string atlas = resources.file("images/level_art-hd.png");
  std::string bytes = readFile(atlas);
  fs::remove(atlas);
  std::ofstream(atlas, std::ios::binary) << bytes.substr(0, bytes.size() / 3);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(objectsOfLevel2(resources.path()), whole);
  std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("level_art-hd.png is damaged; the standard image is used"), std::string::npos)
      << said;
}

TEST_F(BadFilesTest, ALevelFileCutShortOrForeignIsRefusedAtLoadAndTheGameGoesOn) {
  ResourcesWithOwnLevels resources;
  const std::string whole = readFile(resources.level("level02.ptss"));
  auto cut = [&whole](double kept) {
    return whole.substr(0, static_cast<std::size_t>(static_cast<double>(whole.size()) * kept));
  };
  const std::string damaged[] = {
      cut(0),
      cut(0.1),
      cut(0.5),
      cut(0.97),
      std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
      "<?xml version=\"1.0\"?>\n<plist version=\"1.0\">\n<dict>\n\t<key>Name</key>\n"
      "\t<string>a note</string>\n</dict>\n</plist>\n",
  };
  writeDocument(Database::kLevelsFile, kProgress);
  for (const std::string& level : damaged) {
    SCOPED_TRACE(level.size());
    std::ofstream(resources.level("level02.ptss"), std::ios::binary | std::ios::trunc) << level;
    launch(resources.path());
    EXPECT_TRUE(m_game->choose("PLAY"));
    m_game->tap("2");
    m_game->advanceMs(1000);
    EXPECT_FALSE(game().levelGroup) << "what is not a whole level is not played";
    // It went silently back to the main menu; the player now stays on the selector, told why.
    EXPECT_EQ(m_game->scene(), "level_selector");
    EXPECT_EQ(notice().title(), "LEVEL 2 CANNOT BE PLAYED");
    EXPECT_EQ(eventsOf("level_not_loaded").size(), 1u);
    expectWarned("level 2 could not be loaded");
    expectTraced("level02.ptss holds no level");
    // The sound levels still play, and the selector's close still leads home.
    EXPECT_TRUE(m_game->choose("1"));
    m_game->advanceMs(1000);
    EXPECT_TRUE(game().levelGroup);
    expectSoundProgress();
    m_game.reset();
  }
}

}  // namespace
