/*
 * Checks how scene text becomes records, lists and values. Most tests load a fixture through
 * loadTessaroSceneFile, which returns the records and writes the design size into the settings;
 * the others feed a TSSceneReader directly, where text that no file should contain can be tried.
 * Sections are compared by their records' names in order, so a record that is lost, doubled or put
 * into the wrong section shows at once. Single keys are then read through typed getters, which
 * also tell a missing key from an empty list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "loader/load_scene_file.h"
#include "loader/ts_scene_reader.h"

using namespace loader;

namespace {

// Keeps the settings next to the records, because the design size from SafeFrame arrives in the
// settings and not in the records.
struct ReadLevel {
  TSSettingsShared settings;
  TSLevelRecords records;
};

ReadLevel readFixture(const std::string& name) {
  ReadLevel level;
  TessaroSettings config;
  level.records =
      loadTessaroSceneFile(name, engine::Directory(LOADER_FIXTURES), &config, level.settings);
  return level;
}

std::string textOf(const Value& v) {
  return v.text() ? *v.text() : "<not a text>";
}

std::vector<std::string> names(const std::vector<Record>& records) {
  std::vector<std::string> out;
  for (const auto& r : records) out.emplace_back(r.text("UniqueName").value_or("<none>"));
  return out;
}

using Names = std::vector<std::string>;

}  // namespace

TEST(SceneReader, ReadsEverySectionOfAFullLevel) {
  auto level = readFixture("full_level.ptss");
  const auto& r = level.records;
  ASSERT_EQ(names(r.TSAnims), Names({"spin"}));
  ASSERT_EQ(names(r.TSBeziers), Names({"ground"}));
  ASSERT_EQ(names(r.TSJoints), Names({"hinge", "rope"}));
  ASSERT_EQ(names(r.TSParallax), Names({"clouds"}));
  ASSERT_EQ(names(r.TSSprites), Names({"crate", "star"}));
  ASSERT_EQ(r.TSWbInfo.size(), 1u);
  EXPECT_EQ(r.TSWbInfo[0].text("WBRect"), "{{0, 0}, {960, 640}}");
  EXPECT_EQ(r.TSWbInfo[0].number("TagTop"), 1);
  ASSERT_TRUE(r.TSGravityInfo);
  EXPECT_EQ(r.TSGravityInfo->y, -10);
  ASSERT_TRUE(r.TSGameWorldSize);
  EXPECT_EQ(r.TSGameWorldSize->size.width, 960);
  EXPECT_EQ(level.settings.sharedInstance().levelDeviceWidth, 1024);
  EXPECT_EQ(level.settings.sharedInstance().levelDeviceHeight, 768);
}

TEST(SceneReader, ListsInsideRecordsBecomeNestedValues) {
  auto level = readFixture("full_level.ptss");
  const auto& r = level.records;

  const List* frames = r.TSAnims[0].list("Frames");
  // Stops the test here if the key is missing, since the lines below follow the pointer.
  ASSERT_TRUE(frames);
  ASSERT_EQ(frames->size(), 2u);
  EXPECT_EQ((*frames)[1].record()->text("FrameRect"), "{{32, 0}, {32, 32}}");
  EXPECT_EQ(r.TSAnims[0].number("Speed"), 0.1);
  EXPECT_EQ(r.TSAnims[0].truth("StartAtLaunch"), false);

  const List* curves = r.TSBeziers[0].list("Curves");
  ASSERT_TRUE(curves && curves->size() == 1);
  EXPECT_EQ((*curves)[0].record()->text("EndPoint"), "{300, 300}");
  const List* tiles = r.TSBeziers[0].list("TileVertices");
  ASSERT_TRUE(tiles && tiles->size() == 1);
  // Tile vertices are lists inside a list, with three point texts to a triangle, whereas a curve
  // is a record with named points. The reader has to keep these two shapes apart within the same
  // bezier record.
  ASSERT_EQ((*tiles)[0].list()->size(), 3u);
  EXPECT_EQ(textOf((*tiles)[0].list()->at(1)), "{150, 280}");
  EXPECT_EQ(r.TSBeziers[0].truth("IsPath"), false);

  const List* entries = r.TSParallax[0].list("Sprites");
  ASSERT_TRUE(entries && entries->size() == 1);
  EXPECT_EQ((*entries)[0].record()->number("RatioX"), 0.5);
  EXPECT_EQ(r.TSParallax[0].number("Speed"), 2);

  const List* fixtures = r.TSSprites[0].list("ShapeFixtures");
  ASSERT_TRUE(fixtures);
  ASSERT_EQ(fixtures->size(), 2u);
  // Fixtures nest in the same way: the second fixture is itself a list, and its points stay as
  // text until someone parses them.
  EXPECT_EQ(textOf((*fixtures)[1].list()->at(0)), "{-10, 10}");
  EXPECT_EQ(r.TSSprites[0].text("Position"), "{120, 200}");
}

TEST(SceneReader, EachRecordHoldsOnlyItsOwnKeys) {
  auto level = readFixture("full_level.ptss");
  const Record& rope = level.records.TSJoints[1];
  // The rope is read after the hinge and the star after the crate, so anything left over from the
  // previous record would appear here as an extra key. The crate, for one, does have
  // ShapeFixtures.
  EXPECT_EQ(rope.size(), 2u);
  EXPECT_FALSE(rope.find("ObjectA"));
  const Record& star = level.records.TSSprites[1];
  EXPECT_FALSE(star.find("ShapeFixtures"));
  EXPECT_EQ(star.number("Tag"), 5);
  EXPECT_EQ(star.text("AnimName"), " ");
}

TEST(SceneReader, ValueElementsGiveTheirKinds) {
  auto level = readFixture("value_forms.ptss");
  ASSERT_EQ(level.records.TSSprites.size(), 1u);
  const Record& s = level.records.TSSprites[0];
  EXPECT_EQ(s.text("UniqueName"), "Tom &amp; Jerry");  // entities stay as written
  EXPECT_EQ(s.number("Tag"), 3);
  EXPECT_EQ(s.number("Angle"), 3);
  EXPECT_EQ(s.number("Density"), -0.25);
  // An unreadable number leaves no key, not a zero, so code that asks for the value can still fall
  // back to its own default.
  EXPECT_FALSE(s.find("Opacity")) << "a value that is no number removes the key";
  EXPECT_FALSE(s.find("Restitution"));
  EXPECT_EQ(s.number("Category"), 31) << "hexadecimal, as any text read as a number";
  EXPECT_EQ(s.number("Mask"), 12) << "spaces around a number are allowed";
  EXPECT_EQ(s.text("AnimName"), " ");
  EXPECT_EQ(s.truth("IsSensor"), true);
  EXPECT_EQ(s.truth("CanSleep"), false);
}

TEST(SceneReader, EmptyListInsideARecordKeepsTheRecordAndItsSection) {
  auto level = readFixture("empty_lists_in_records.ptss");
  const auto& r = level.records;

  // The second name matters as much as the first: an empty list that closed its record or the
  // section too early would lose "walk". The other sections below end with a following record for
  // the same reason.
  ASSERT_EQ(names(r.TSAnims), Names({"blank", "walk"}));
  ASSERT_TRUE(r.TSAnims[0].list("Frames"));
  // In this section the key stays, with an empty list as its value. Sprite records differ: there
  // the key is absent, so callers must be ready for both forms.
  EXPECT_TRUE(r.TSAnims[0].list("Frames")->empty());
  // A value read for the same record as the empty list shows that the record was still open when
  // the list ended.
  EXPECT_EQ(r.TSAnims[0].number("Speed"), 0.2);
  EXPECT_EQ(r.TSAnims[1].list("Frames")->size(), 1u);

  ASSERT_EQ(names(r.TSBeziers), Names({"flat", "hollow", "after"}));
  EXPECT_FALSE(r.TSBeziers[0].find("TileVertices"));
  EXPECT_EQ(r.TSBeziers[0].truth("IsPath"), true);
  ASSERT_TRUE(r.TSBeziers[1].list("Curves"));
  EXPECT_TRUE(r.TSBeziers[1].list("Curves")->empty());
  EXPECT_EQ(r.TSBeziers[1].number("Tag"), 4);

  ASSERT_EQ(names(r.TSJoints), Names({"j1", "j2"}));
  ASSERT_TRUE(r.TSJoints[0].list("Extras"));
  EXPECT_EQ(r.TSJoints[0].number("Tag"), 2);

  ASSERT_EQ(names(r.TSParallax), Names({"still", "moving"}));
  EXPECT_TRUE(r.TSParallax[0].list("Sprites")->empty());
  EXPECT_EQ(r.TSParallax[0].number("Speed"), 3);

  ASSERT_EQ(names(r.TSSprites), Names({"box", "next"}));
  EXPECT_FALSE(r.TSSprites[0].find("ShapeFixtures"));
  EXPECT_FALSE(r.TSSprites[0].find("Extras")) << "an empty list gives a sprite record nothing";
  EXPECT_EQ(r.TSSprites[0].text("Position"), "{10, 20}");
}

TEST(SceneReader, EmptySectionsYieldNoRecordsAndLeaveNoSectionOpen) {
  auto level = readFixture("empty_sections.ptss");
  const auto& r = level.records;
  EXPECT_TRUE(r.TSAnims.empty());
  EXPECT_TRUE(r.TSBeziers.empty());
  EXPECT_TRUE(r.TSJoints.empty());
  EXPECT_TRUE(r.TSParallax.empty());
  EXPECT_TRUE(r.TSSprites.empty()) << "later root values must not land in a sprite record";
  ASSERT_EQ(r.TSWbInfo.size(), 1u);
  // Exactly one key: values meant for the root or for other sections must not collect in this
  // record either.
  EXPECT_EQ(r.TSWbInfo[0].size(), 1u);
  ASSERT_TRUE(r.TSGravityInfo);
  EXPECT_EQ(r.TSGravityInfo->y, -9.8);
  EXPECT_FALSE(r.TSGameWorldSize);
  // 480 is the width that new settings start with, so a file without a design size leaves the
  // default standing.
  EXPECT_EQ(level.settings.sharedInstance().levelDeviceWidth, 480) << "no SafeFrame in the file";
}

TEST(SceneReader, SettingKeysMatchByContainmentButGravityOnlyExactly) {
  auto level = readFixture("key_names.ptss");
  EXPECT_FALSE(level.records.TSGravityInfo);
  ASSERT_TRUE(level.records.TSGameWorldSize);
  // World size and design width are found under the fixture's altered key names, while gravity
  // stays unset. A looser match for gravity would fill TSGravityInfo here.
  EXPECT_EQ(level.records.TSGameWorldSize->size.width, 2000);
  EXPECT_EQ(level.settings.sharedInstance().levelDeviceWidth, 568);
  EXPECT_TRUE(level.records.TSWbInfo.empty());
}

TEST(SceneReader, RecognisersApplyInOrderOnALineWithSeveralElements) {
  TSSceneReader reader;
  // The root dictionary is left open, yet the reader already offers both sprites. Discarding a
  // file that was cut short is therefore visible only through loadTessaroSceneFile, not through
  // the reader alone.
  reader.readText(
      "<dict>\n"
      "<key>SPRITES_INFO</key><array>\n"
      "<dict><key>UniqueName</key><string>a</string></dict>\n"
      "<dict><key>UniqueName</key><string>b</string></dict>\n"
      "</array>\n");
  EXPECT_EQ(names(reader.records().TSSprites), Names({"a", "b"}));
}

TEST(SceneReader, LinesOfTheToolsLayoutReadAsTheFullRecognisersReadThem) {
  // Goes through every .ptss file in the fixture folder, so a fixture added later is compared as
  // well without a change here.
  for (const auto& entry : std::filesystem::directory_iterator(LOADER_FIXTURES)) {
    if (entry.path().extension() != ".ptss") continue;
    // Binary mode keeps the line ends as they are in the file, so both readers receive the same
    // characters.
    std::ifstream in(entry.path(), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    TSSceneReader shortcut;
    shortcut.readText(text);
    TSSceneReader reference;
    std::istringstream lines(text);
    // The reference takes each line through readLineInFull, while readText may take its shortcut.
    // Any difference in a record or in the SafeFrame text means the shortcut reads a line
    // otherwise than the full recognisers do.
    for (std::string line; std::getline(lines, line);) reference.readLineInFull(line);
    EXPECT_TRUE(shortcut.records() == reference.records()) << entry.path();
    EXPECT_EQ(shortcut.safeFrameText(), reference.safeFrameText()) << entry.path();
  }
}

TEST(SceneReader, MalformedNestingNeverFails) {
  TSSceneReader reader;
  // Closes lists and dictionaries that were never opened, puts lists where no record is open and
  // crosses tags. Getting to the end without a failure is the main check. The two values that
  // follow have the wrong form, a plain number for gravity and a rectangle with half a size, so
  // neither may be stored.
  reader.readText(
      "</dict></array></array><array/>\n<key>Frames</key><array>\n<string>x</string>\n"
      "<key>ShapeFixtures</key></array></array></dict>\n<key>Gravity</key><real>1</real>\n"
      "<key>GameWorld</key><string>{{1, 2}, {3}}</string>\n<key><string></key></string>\n");
  EXPECT_FALSE(reader.records().TSGravityInfo);
  EXPECT_FALSE(reader.records().TSGameWorldSize);
}
