/*
 * Checks SHA-256 digests of text and of a file, then the lookup that turns a level number into a
 * file path. The file cases work in a temporary directory holding just what the test wrote.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/replay_hash.h"
#include "engine/testing/temp_dir.h"

using namespace zumbo;

TEST(Sha256, KnownDigests) {
  EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // These 56 bytes plus the padding byte and the 8-byte length make 65, one more than a 64-byte
  // block, so the digest needs a second block.
  EXPECT_EQ(sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

TEST(Sha256, AFileHashesAsItsBytesAcrossReadPieces) {
  engine::TempDir dir;
  std::string million(1'000'000, 'a');  // well beyond one read piece
  dir.write("a.txt", million);
  EXPECT_EQ(fileSha256Hex(dir.file("a.txt")),
            "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
  EXPECT_FALSE(fileSha256Hex(dir.file("missing.txt")));
}

TEST(LevelFilePath, FindsTheLevelWhereTheLoaderWouldAndNothingElse) {
  engine::TempDir dir;
  engine::Directory resources(dir.path());
  loader::TessaroSettings config;
  EXPECT_FALSE(levelFilePath(resources, config, 1));
  dir.write("level01.ptss", "root");
  EXPECT_EQ(levelFilePath(resources, config, 1), resources.path("level01.ptss"));
  // The subfolder is a preference: with the level only in the root, the root path is still found;
  // with both present, the subfolder wins.
  config.levelsSubfolder = "levels";
  EXPECT_EQ(levelFilePath(resources, config, 1), resources.path("level01.ptss"));
  dir.write("levels/level01.ptss", "in the folder");
  EXPECT_EQ(levelFilePath(resources, config, 1), resources.path("levels/level01.ptss"));
  // Outside the level table there is no file to find.
  EXPECT_FALSE(levelFilePath(resources, config, 0));
  EXPECT_FALSE(levelFilePath(resources, config, 10'000));
}
