/*
 * Writes small scene files into temporary folders, loads them with loadTessaroSceneFile and judges
 * the outcome by what comes back. The lookup tests give each candidate file a SafeFrame of its
 * own, so the design width left in the settings tells which file was read, and settings that were
 * not created tell that none was. The later tests look at the returned records and the settings
 * together, for text that is very long, cut short, or loaded over settings that already exist.
 */
#include <gtest/gtest.h>

#include "engine/testing/temp_dir.h"
#include "loader/load_scene_file.h"

using namespace loader;
using engine::TempDir;

namespace {

std::string levelWithSafeFrame(const std::string& frame) {
  return "<plist version=\"1.0\">\n<dict>\n\t<key>SafeFrame</key>\n\t<string>" + frame +
         "</string>\n</dict>\n</plist>\n";
}

// Reads `name` from `dir` and returns the design width the file wrote (0 when none was made).
double designWidthAfterReading(const TempDir& dir, const std::string& name,
                               const TessaroSettings* config) {
  // Fresh settings for each call keep one load's width from showing up as the next one's result.
  // They start without an object, so a null current() means the load wrote nothing.
  TSSettingsShared settings;
  loadTessaroSceneFile(name, engine::Directory(dir.path()), config, settings);
  return settings.current() ? settings.current()->levelDeviceWidth : 0;
}

}  // namespace

TEST(LoadSceneFile, LooksInTheConfiguredFolderThenLevelsThenTheResourceDirectory) {
  TempDir dir;
  dir.write("level1.ptss", levelWithSafeFrame("{100, 1}"));
  dir.write("levels/level1.ptss", levelWithSafeFrame("{200, 1}"));
  dir.write("custom/level1.ptss", levelWithSafeFrame("{300, 1}"));
  dir.write("top.ptss", levelWithSafeFrame("{400, 1}"));
  TessaroSettings plain;
  TessaroSettings inFolder;
  inFolder.levelsSubfolder = "custom";
  TessaroSettings missingFolder;
  // No such folder is written, so this lookup has to fall through to levels/ and give 200. A
  // result of 100 would mean that levels/ had been skipped for the copy in the root.
  missingFolder.levelsSubfolder = "nowhere";
  EXPECT_EQ(designWidthAfterReading(dir, "level1.ptss", &plain), 200);
  EXPECT_EQ(designWidthAfterReading(dir, "level1", &plain), 200) << "the extension is implied";
  EXPECT_EQ(designWidthAfterReading(dir, "level1.ptss", &inFolder), 300);
  EXPECT_EQ(designWidthAfterReading(dir, "level1.ptss", &missingFolder), 200);
  EXPECT_EQ(designWidthAfterReading(dir, "top.ptss", &plain), 400);
}

TEST(LoadSceneFile, NothingIsReadOrCreatedWithoutConfigurationOrFile) {
  TempDir dir;
  dir.write("level1.ptss", levelWithSafeFrame("{100, 1}"));
  TessaroSettings config;
  EXPECT_EQ(designWidthAfterReading(dir, "level1.ptss", nullptr), 0);
  EXPECT_EQ(designWidthAfterReading(dir, "level2.ptss", &config), 0);
  EXPECT_EQ(designWidthAfterReading(dir, "", &config), 0);
}

TEST(LoadSceneFile, PathsThatLeaveTheResourceDirectoryAreRefused) {
  TempDir dir;
  dir.write("outside.ptss", levelWithSafeFrame("{300, 1}"));
  // The same name stands on both sides of the boundary: 300 outside res, 100 inside. If the ".."
  // folder were followed the width would be 300, so 100 shows both the refusal and the fallback to
  // the resource directory.
  dir.write("level1.ptss", levelWithSafeFrame("{300, 1}"));
  dir.write("res/level1.ptss", levelWithSafeFrame("{100, 1}"));
  TessaroSettings escaping;
  escaping.levelsSubfolder = "..";
  TessaroSettings plain;
  TSSettingsShared settings;
  engine::Directory resources(dir.path() + "/res");
  loadTessaroSceneFile("level1.ptss", resources, &escaping, settings);
  EXPECT_EQ(settings.sharedInstance().levelDeviceWidth, 100) << "the folder is refused";
  for (const std::string& name : std::vector<std::string>{
           "../outside.ptss", dir.path() + "/outside.ptss", "..\\outside.ptss"}) {
    // New settings for each name, because an object created by one accepted path would stay and
    // hide which name was let through.
    TSSettingsShared fresh;
    loadTessaroSceneFile(name, resources, &plain, fresh);
    EXPECT_FALSE(fresh.current()) << name;
  }
}

TEST(LoadSceneFile, KeepsOtherSettingsWhenWritingTheDesignSize) {
  TempDir dir;
  dir.write("level1.ptss", levelWithSafeFrame("{568, 320}"));
  TessaroSettings config;
  TSSettingsShared settings;
  // Creates the settings object before the load and raises its counter to 1. The loader must then
  // write the width into this object, since replacing it would bring the counter back to 0.
  settings.sharedInstance().newSpriteNumber();
  loadTessaroSceneFile("level1.ptss", engine::Directory(dir.path()), &config, settings);
  EXPECT_EQ(settings.sharedInstance().levelDeviceWidth, 568);
  EXPECT_EQ(settings.sharedInstance().newSpriteCreated, 1);
}

TEST(LoadSceneFile, LinesAcrossPiecesOfTheFileAreReadWhole) {
  // The file is read in pieces; lines longer than a piece and lines cut by a piece's end must
  // come out as if the file were read at once. Windows line ends read the same.
  std::string text = "<dict>\r\n\t<key>SPRITES_INFO</key>\r\n\t<array>\n";
  const int sprites = 3000;
  for (int i = 0; i < sprites; ++i)
    text.append("\t\t<dict>\n\t\t\t<key>UniqueName</key>\n\t\t\t<string>")
        .append(std::to_string(i))
        .append("</string>\r\n\t\t</dict>\n");
  // Puts 200,000 spaces between the brace and the first number, which makes one very long line.
  // The text still parses as a point, so a width of 1 proves that the line was put together whole.
  text.append("\t</array>\n\t<key>SafeFrame</key>\n\t<string>{")
      .append(200000, ' ')
      .append("1, 2}</string>\n</dict>");
  TempDir dir;
  dir.write("big.ptss", text);
  TessaroSettings config;
  TSSettingsShared settings;
  auto records = loadTessaroSceneFile("big.ptss", engine::Directory(dir.path()), &config, settings);
  ASSERT_EQ(records.TSSprites.size(), static_cast<std::size_t>(sprites));
  for (int i = 0; i < sprites; ++i)
    ASSERT_EQ(records.TSSprites[i].text("UniqueName"), std::to_string(i));
  EXPECT_EQ(settings.sharedInstance().levelDeviceWidth, 1);
}

// Half a level would be played as a level with stars or its teleport missing: a file cut
// anywhere before its root dictionary closes gives nothing.
TEST(LoadSceneFile, AFileCutShortGivesNoRecords) {
  const std::string whole =
      "<plist version=\"1.0\">\n<dict>\n\t<key>SPRITES_INFO</key>\n\t<array>\n\t\t<dict>\n"
      "\t\t\t<key>UniqueName</key>\n\t\t\t<string>star</string>\n\t\t</dict>\n\t</array>\n"
      "</dict>\n</plist>\n";
  TessaroSettings config;
  TempDir dir;
  std::size_t rootEnd = whole.rfind("</dict>");
  // Runs from the empty file up to and including the complete one, so each possible cut is tried
  // once.
  for (std::size_t length = 0; length <= whole.size(); ++length) {
    dir.write("cut.ptss", whole.substr(0, length));
    TSSettingsShared settings;
    auto records =
        loadTessaroSceneFile("cut.ptss", engine::Directory(dir.path()), &config, settings);
    // The last "</dict>" closes the root; the one before it only closes the sprite. Seven
    // characters past rootEnd the root is complete and the sprite counts, even though "</plist>"
    // is still missing.
    bool closed = length >= rootEnd + std::string("</dict>").size();
    EXPECT_EQ(records.TSSprites.size(), closed ? 1u : 0u) << length;
  }
}
