/*
 * Checks engine::moveFolderContents on real folders: a plain move, a name clash, a missing source,
 * an unwritable destination and a move between file systems. Each test fills a source folder,
 * moves it once or twice, then compares the returned moved, kept and error with the files found on
 * disk. The contents are compared byte for byte, so a move that reports success but spoils a file
 * still fails.
 */
#include "engine/system/folder_move.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/testing/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Opens in binary so that line endings and the 0xff byte arrive unchanged. A file that is missing
// or cannot be opened gives an empty string, which differs from every text expected here, so a
// lost file fails the comparison.
std::string read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Saved files as a player's folder holds them, with a byte that text handling would spoil.
void writeSaves(const engine::TempDir& dir, const std::string& folder) {
  dir.write(folder + "/levels.data", "1=3~2=2~\r\n\xff");
  dir.write(folder + "/options.data", "music=0.4~sound=0.8~");
  dir.write(folder + "/replays/best.replay", "zumbo-replay 1\n");
}

}  // namespace

TEST(FolderMove, MovesEverySavedFileWholeAndRemovesTheEmptiedFolder) {
  engine::TempDir dir;
  writeSaves(dir, "Zumbo/ZumboFree");
  auto move = engine::moveFolderContents(dir.file("Zumbo/ZumboFree"), dir.file("Zumbo/Zumbo"));
  EXPECT_TRUE(move.error.empty()) << move.error;
  EXPECT_EQ(move.moved.size(), 3u);
  EXPECT_TRUE(move.kept.empty());
  EXPECT_EQ(read(dir.file("Zumbo/Zumbo/levels.data")), "1=3~2=2~\r\n\xff");
  EXPECT_EQ(read(dir.file("Zumbo/Zumbo/options.data")), "music=0.4~sound=0.8~");
  EXPECT_EQ(read(dir.file("Zumbo/Zumbo/replays/best.replay")), "zumbo-replay 1\n");
  EXPECT_FALSE(fs::exists(dir.file("Zumbo/ZumboFree")));

  // The source is gone by now, so a second call must find nothing to do, report no error and leave
  // the files already moved as they are.
  auto again = engine::moveFolderContents(dir.file("Zumbo/ZumboFree"), dir.file("Zumbo/Zumbo"));
  EXPECT_TRUE(again.moved.empty() && again.kept.empty() && again.error.empty()) << "only once";
  EXPECT_EQ(read(dir.file("Zumbo/Zumbo/levels.data")), "1=3~2=2~\r\n\xff");
}

TEST(FolderMove, NeverOverwritesWhatTheNewFolderHoldsAndKeepsTheOldCopy) {
  engine::TempDir dir;
  writeSaves(dir, "old");
  dir.write("new/levels.data", "1=1~");
  auto move = engine::moveFolderContents(dir.file("old"), dir.file("new"));
  EXPECT_TRUE(move.error.empty()) << move.error;
  // Of the three saved files just levels.data has a namesake in the new folder. It alone is kept
  // back, and options.data still moves.
  EXPECT_EQ(move.kept, std::vector<std::string>{"levels.data"});
  EXPECT_EQ(read(dir.file("new/levels.data")), "1=1~");
  EXPECT_EQ(read(dir.file("old/levels.data")), "1=3~2=2~\r\n\xff") << "both copies remain";
  EXPECT_EQ(read(dir.file("new/options.data")), "music=0.4~sound=0.8~");
}

TEST(FolderMove, NoFormerFolderMovesNothingAndMakesNothing) {
  engine::TempDir dir;
  auto move = engine::moveFolderContents(dir.file("missing"), dir.file("new"));
  EXPECT_TRUE(move.moved.empty() && move.kept.empty() && move.error.empty());
  EXPECT_FALSE(fs::exists(dir.file("missing")));
}

TEST(FolderMove, AFolderThatCannotBeWrittenKeepsEverythingWhereItWasAndSaysWhy) {
  // Permission bits do not hold root back, so the move would succeed and the error expected below
  // would not come.
  if (geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
  engine::TempDir dir;
  writeSaves(dir, "old");
  fs::create_directories(dir.file("new"));
  // Read and execute let the folder be listed and entered, but no entry can be created in it.
  fs::permissions(dir.file("new"), fs::perms::owner_read | fs::perms::owner_exec);
  auto move = engine::moveFolderContents(dir.file("old"), dir.file("new"));
  // Restored before the checks, so that the folder can be cleaned up whatever they find.
  fs::permissions(dir.file("new"), fs::perms::owner_all);
  EXPECT_FALSE(move.error.empty());
  EXPECT_EQ(read(dir.file("old/levels.data")), "1=3~2=2~\r\n\xff");
  EXPECT_EQ(read(dir.file("old/options.data")), "music=0.4~sound=0.8~");
}

// Across file systems a rename cannot move a file: it is copied whole, then the original goes.
TEST(FolderMove, MovesAcrossFileSystems) {
  engine::TempDir dir;
  struct stat temp {
  }, shm{};
  // Equal device numbers mean one file system, where a plain rename would do and the copying would
  // go untested.
  if (stat(dir.path().c_str(), &temp) != 0 || stat("/dev/shm", &shm) != 0 ||
      temp.st_dev == shm.st_dev)
    GTEST_SKIP() << "no second file system to move across";
  std::string pattern = "/dev/shm/zumbo-move-XXXXXX";
  // mkdtemp replaces the six X characters in place, so the path is taken from pattern after this
  // call.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  fs::path other = pattern;
  std::ofstream(other / "levels.data", std::ios::binary) << "1=3~";
  fs::create_directories(other / "replays");
  std::ofstream(other / "replays" / "best.replay") << "zumbo-replay 1\n";
  auto move = engine::moveFolderContents(other.string(), dir.file("new"));
  std::error_code ec;
  // Noted before the clean-up below, which removes the folder in any case and would make the last
  // check pass without the move having done it.
  bool left = fs::exists(other, ec);
  fs::remove_all(other, ec);
  EXPECT_TRUE(move.error.empty()) << move.error;
  EXPECT_EQ(read(dir.file("new/levels.data")), "1=3~");
  EXPECT_EQ(read(dir.file("new/replays/best.replay")), "zumbo-replay 1\n");
  EXPECT_FALSE(left);
}
