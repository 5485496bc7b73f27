#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/testing/test_images.h"

namespace {

// A red box above a blue floor, built from the fixture and its atlas in a resource directory.
class LevelRender : public ::testing::Test {
 protected:
  LevelRender() {
    std::filesystem::copy_file(std::string(LOADER_FIXTURES) + "/render_drop.ptss", level());
    std::filesystem::create_directory(dir.file("images"));
    engine::writeTestPng(dir.file("images/drop.png"), 520, 40,
                         {{0, 0, 40, 40, 220, 30, 30}, {40, 0, 480, 40, 30, 30, 220}});
  }

  std::string level() const { return dir.file("render_drop.ptss"); }
  std::string shot() const { return dir.file("shot.png"); }

  int run(const std::string& arguments) const { return run("", arguments); }
  /// The tool with `environment` ("NAME=value ") before it.
  int run(const std::string& environment, const std::string& arguments) const {
    int status = std::system(
        (environment + std::string(ZUMBO_TOOL) + " " + arguments + " >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  bool isRed(int x, int y) const { return engine::pngPixel(shot(), x, y).r > 150; }
  bool isBlue(int x, int y) const { return engine::pngPixel(shot(), x, y).b > 150; }

  engine::TempDir dir;
};

TEST_F(LevelRender, ShowsTheLevelAsBuiltAndAfterItsBodiesHaveMoved) {
  ASSERT_EQ(run("level-render " + level() + " " + shot()), 0);
  EXPECT_TRUE(isRed(240, 60));
  EXPECT_FALSE(isRed(240, 262));
  EXPECT_TRUE(isBlue(240, 300));

  // Gravity has brought the box down onto the floor within a second and a half.
  ASSERT_EQ(run("level-render " + level() + " " + shot() + " --ticks 45"), 0);
  EXPECT_FALSE(isRed(240, 60));
  EXPECT_TRUE(isRed(240, 262));
  EXPECT_TRUE(isBlue(240, 300));
}

TEST_F(LevelRender, WholeShowsTheGameWorldFromItsOrigin) {
  // The world starts 480 points left of the screen, so the level lies in its right half.
  ASSERT_EQ(run("level-render " + level() + " " + shot() + " --whole"), 0);
  EXPECT_TRUE(isRed(720, 60));
  EXPECT_TRUE(isBlue(960 - 5, 300));
  EXPECT_FALSE(isBlue(240, 300));
}

TEST_F(LevelRender, ALevelInAFolderOfTheResourceDirectoryFindsTheImagesThere) {
  std::filesystem::create_directory(dir.file("levels"));
  std::filesystem::rename(level(), dir.file("levels/drop.ptss"));
  ASSERT_EQ(run("level-render " + dir.file("levels/drop.ptss") + " " + shot() + " --resources " +
                dir.path()),
            0);
  EXPECT_TRUE(isRed(240, 60));
  EXPECT_EQ(run("level-render " + dir.file("levels/drop.ptss") + " " + shot() + " --resources " +
                dir.file("images")),
            1);
}

TEST_F(LevelRender, ALevelOfTheGamesResourcesIsBuiltWithTheirImagesWithoutBeingToldWhere) {
  std::filesystem::create_directory(dir.file("levels"));
  std::filesystem::rename(level(), dir.file("levels/drop.ptss"));
  // The game's resources, found as the game finds them; a level elsewhere keeps its own folder.
  std::string game = "ZUMBO_RESOURCES=" + dir.path() + " ";
  ASSERT_EQ(run(game, "level-render " + dir.file("levels/drop.ptss") + " " + shot()), 0);
  EXPECT_TRUE(isRed(240, 60));
  engine::TempDir elsewhere;
  ASSERT_EQ(run("ZUMBO_RESOURCES=" + elsewhere.path() + " ",
                "level-render " + dir.file("levels/drop.ptss") + " " + shot()),
            0);
  EXPECT_FALSE(isRed(240, 60)) << "its own folder holds no images";
}

// A level of the game's table is drawn as a player sees it: the sky and the decoration painted
// into it stand behind the world, where a level of no table shows nothing.
TEST_F(LevelRender, ALevelOfTheGameShowsItsSkyAndDecoration) {
  std::string assets = std::string(LOADER_FIXTURES) + "/../../../assets";
  ASSERT_EQ(
      run("level-render " + assets + "/levels/level01.ptss " + shot() + " --resources " + assets),
      0);
  auto sky = engine::pngPixel(shot(), 240, 10);
  EXPECT_GT(sky.b, 150) << "the blue sky";
  auto hills = engine::pngPixel(shot(), 240, 250);
  EXPECT_FALSE(hills.r == sky.r && hills.g == sky.g && hills.b == sky.b) << "the hills painted in";
  ASSERT_EQ(run("level-render " + level() + " " + shot()), 0);
  EXPECT_EQ(engine::pngPixel(shot(), 240, 10).b, 0) << "no sky for a file of no table";
}

TEST_F(LevelRender, BadArgumentsAndMissingFilesFail) {
  EXPECT_EQ(run("level-render"), 2);
  EXPECT_EQ(run("level-render " + level() + " " + shot() + " --ticks many"), 2);
  EXPECT_EQ(run("level-render " + dir.file("absent.ptss") + " " + shot()), 1);
  EXPECT_EQ(run("level-render " + level() + " " + dir.file("no/such/folder/shot.png")), 1);
}

}  // namespace
