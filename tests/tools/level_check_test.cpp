/*
 * Runs the tool's level-check command on a private copy of level 3 and compares its exit code and
 * printed lines with what is expected. The fixture copies the level art to a temporary folder and
 * holds the level's text in memory; a case edits that text or the copied files, then check()
 * writes the level out and starts the tool on the folder. One unedited run must be free of faults,
 * so that a report in the parameterised cases can be put down to their edit. Two further tests
 * stand apart: one measures task texts in-process through a headless engine, the other asks the
 * command for a level number it must refuse.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "game/fonts.h"
#include "engine/runtime/engine.h"
#include "engine/testing/temp_dir.h"
#include "level_check.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps every byte, as the edits below match tabs and line ends exactly. A file that
// cannot be opened gives an empty string, which then shows up as a failed search in edited().
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// `text` with the first `from` replaced by `to`; the case fails when `from` is not there.
std::string edited(std::string text, const std::string& from, const std::string& to) {
  // Only the first match is changed, so a search text must be long enough to meet the intended
  // sprite before any other.
  auto at = text.find(from);
  // An ASSERT cannot be used in a function that returns a value, so the test runs on after a miss;
  // the guard on the next line keeps replace() from throwing on npos.
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Builds a fixture list with a single polygon, its points in the given order: the outer array
// holds the polygons, the inner one the points of one of them.
std::string fixture(std::initializer_list<const char*> points) {
  std::string out = "<key>ShapeFixtures</key>\n<array>\n<array>\n";
  for (const char* p : points) out += std::string("<string>") + p + "</string>\n";
  return out + "</array>\n</array>\n";
}

// The same four corners as in fixtureAsWritten(), without the indentation. The constructor puts
// this text into the level, so a case can swap the whole fixture by searching for this constant.
const std::string kSpikesFixture = fixture({"{-30, -6}", "{30, -6}", "{30, 12}", "{-30, 12}"});

// Level 3 (spikes with their own fixtures) in resources of its own, with the level art.
class LevelCheck : public ::testing::Test {
 protected:
  // Everything the check reads is copied, so a case may delete or change a file without touching
  // the repository's assets.
  LevelCheck() {
    fs::path images = fs::path(ZUMBO_ASSETS) / "images";
    fs::create_directories(dir.file("images"));
    for (const char* name : {"level_art.png", "level_art-hd.png", "level_art.txt"})
      fs::copy_file(images / name, dir.file(std::string("images/") + name));
    // The level stays in memory here; nothing is written to the folder until check() runs, after
    // the case has made its edits.
    level = readFile(fs::path(ZUMBO_ASSETS) / "levels" / "level03.ptss");
    level = edited(level, fixtureAsWritten(), kSpikesFixture);
  }

  // The spikes' fixture as the level writer indents it.
  static std::string fixtureAsWritten() {
    // Must match the level file byte for byte, tabs included. If the file's layout changes, the
    // search in the constructor fails in every test of this fixture.
    return "<key>ShapeFixtures</key>\n\t\t\t<array>\n\t\t\t\t<array>\n\t\t\t\t\t<string>{-30, "
           "-6}</string>\n\t\t\t\t\t<string>{30, -6}</string>\n\t\t\t\t\t<string>{30, "
           "12}</string>\n\t\t\t\t\t<string>{-30, 12}</string>\n\t\t\t\t</array>\n\t\t\t</array>\n";
  }

  // Runs the check on the level as `level` holds it; its exit code and what it printed.
  std::pair<int, std::string> check() {
    // Writing at this point is what makes edits to `level` count. The file name and the number 3
    // in the command have to name the same level.
    dir.write("levels/level03.ptss", level);
    std::string command = std::string(ZUMBO_TOOL) + " level-check 3 --resources " + dir.path();
    // The pipe carries standard output only; what the tool writes to standard error is not part of
    // the returned text.
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[512];
    while (pipe && fgets(buffer, sizeof buffer, pipe)) out += buffer;
    // pclose() waits for the tool and gives its wait status, not its exit code, hence the macros
    // below. A pipe that did not open, or a tool ended by a signal, yields -1, which no test
    // expects.
    int status = pipe ? pclose(pipe) : -1;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
  }

  engine::TempDir dir;
  // The level's text, open to edits until check() writes it.
  std::string level;
};

// The baseline for the fault cases: it shows that the rewritten spikes fixture brings in no fault
// of its own. The output is compared whole, so any extra line fails it.
TEST_F(LevelCheck, PassesTheLevelAsWritten) {
  auto [code, out] = check();
  EXPECT_EQ(code, 0) << out;
  EXPECT_EQ(out, "1 levels checked, no faults\n");
}

// One way to spoil the level and the report it must cause. The name becomes part of the test's
// name, so it must be unique and made of letters, digits or underscores.
struct Fault {
  const char* name;
  std::function<void(const engine::TempDir&, std::string&)> edit;  // of the resources, the level
  // Searched for directly after "level 3: ", and it may stop short of the line's end.
  const char* report;  // a line of what the check prints
};

// LevelCheck already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class LevelFaults : public LevelCheck, public ::testing::WithParamInterface<Fault> {};

// The edit must come before check(), which writes the level. The report is looked for as a part of
// the output, so an edit that causes further faults still passes.
TEST_P(LevelFaults, AreReportedByTheSpriteTheyConcern) {
  GetParam().edit(dir, level);
  auto [code, out] = check();
  EXPECT_EQ(code, 1);
  EXPECT_NE(out.find(std::string("level 3: ") + GetParam().report), std::string::npos) << out;
}

// Edits the level in place, so the cases can chain changes; a search text that is missing fails
// the case through edited().
void replace(std::string& level, const std::string& from, const std::string& to) {
  level = edited(level, from, to);
}

// Each case starts from a fresh fixture, so the edits never add up across cases.
INSTANTIATE_TEST_SUITE_P(Cases, LevelFaults,
                         ::testing::Values(
                             Fault{"NoTeleport",
                                   [](const engine::TempDir&, std::string& l) {
                                     // Renaming the sprite leaves it in the level, so only the
                                     // name goes missing.
                                     replace(l, "<string>teleport</string>",
                                             "<string>exit</string>");
                                   },
                                   "no sprite is named \"teleport\""},
                             Fault{"TwoTeleports",
                                   [](const engine::TempDir&, std::string& l) {
                                     // The real teleport keeps its name, and the renamed curb1
                                     // makes the count two.
                                     replace(l, "<string>curb1</string>",
                                             "<string>teleport</string>");
                                   },
                                   "2 sprites are named \"teleport\""},
                             Fault{"NoStar",
                                   [](const engine::TempDir&, std::string& l) {
                                     // Each pass changes the first tag 5 still left, so three
                                     // passes clear three stars. A fourth star in the level would
                                     // keep this fault from being reported.
                                     for (int i = 0; i < 3; ++i)
                                       replace(l, "<key>Tag</key>\n\t\t\t<integer>5</integer>",
                                               "<key>Tag</key>\n\t\t\t<integer>0</integer>");
                                   },
                                   "no star (tag 5)"},
                             Fault{"ConcaveFixture",
                                   [](const engine::TempDir&, std::string& l) {
                                     // The third corner moves from (30, 12) to (0, 0). The line
                                     // from (30, -6) to (-30, 12) passes x = 0 at y = 3, so the
                                     // new corner lies inside it and dents the outline.
                                     replace(
                                         l, kSpikesFixture,
                                         fixture({"{-30, -6}", "{30, -6}", "{0, 0}", "{-30, 12}"}));
                                   },
                                   "sprite spikes1_1, fixture 1: a polygon is not convex"},
                             Fault{"NineVertices",
                                   [](const engine::TempDir&, std::string& l) {
                                     // Nine different points in order round a convex outline, so
                                     // the number of vertices is the only thing wrong with it.
                                     replace(l, kSpikesFixture,
                                             fixture({"{10, 0}", "{7, 7}", "{2, 10}", "{-5, 9}",
                                                      "{-10, 3}", "{-9, -4}", "{-5, -9}",
                                                      "{2, -10}", "{8, -6}"}));
                                   },
                                   "sprite spikes1_1, fixture 1: a polygon has more than 8 "
                                   "distinct vertices"},
                             Fault{"ThinFixture",
                                   [](const engine::TempDir&, std::string& l) {
                                     // Convex and 60 points wide, but only from -6 to -5.5 high,
                                     // which is the 0.5 in the report.
                                     replace(l, kSpikesFixture,
                                             fixture({"{-30, -6}", "{30, -6}", "{30, -5.5}",
                                                      "{-30, -5.5}"}));
                                   },
                                   "sprite spikes1_1, fixture 1: only 0.5"},
                             Fault{"ThinBox",
                                   [](const engine::TempDir&, std::string& l) {
                                     // The search text runs from the "UV" value into "Size" to tie
                                     // the edit to this sprite. Only the size's height changes;
                                     // the piece of the image stays 32 by 32.
                                     replace(
                                         l,
                                         "{{460, 172}, {32, "
                                         "32}}</string>\n\t\t\t<key>Size</key>\n\t\t\t<string>{32, "
                                         "32}",
                                         "{{460, 172}, {32, "
                                         "32}}</string>\n\t\t\t<key>Size</key>\n\t\t\t<string>{32, "
                                         "0.5}");
                                   },
                                   "sprite curb1: its box from \"Size\" is only 0.5 points across"},
                             Fault{
                                 "MissingImage",
                                 [](const engine::TempDir&, std::string& l) {
                                   // Starting at the sprite's name makes sure that curb1's image
                                   // is changed and not the first level_art.png in the file. The
                                   // constructor copies no rock.png.
                                   replace(
                                       l,
                                       "<string>curb1</string>\n\t\t\t<key>Tag</"
                                       "key>\n\t\t\t<integer>0</"
                                       "integer>\n\t\t\t<key>Image</"
                                       "key>\n\t\t\t<string>level_art.png",
                                       "<string>curb1</string>\n\t\t\t<key>Tag</"
                                       "key>\n\t\t\t<integer>0</"
                                       "integer>\n\t\t\t<key>Image</key>\n\t\t\t<string>rock.png");
                                 },
                                 "sprite curb1: the image rock.png is missing"},
                             Fault{"MissingDenseTwin",
                                   [](const engine::TempDir& resources, std::string&) {
                                     // The only case that changes the resources and not the level.
                                     // The fault is therefore reported for an animation frame that
                                     // uses the image, not for an edited sprite.
                                     fs::remove(resources.file("images/level_art-hd.png"));
                                   },
                                   "animation starAnimation, frame star_1: the image "
                                   "level_art-hd.png is missing"},
                             Fault{"NoSuchPiece",
                                   [](const engine::TempDir&, std::string& l) {
                                     // A shift of one point keeps the size of the piece, so the
                                     // check has to compare its position too.
                                     replace(l, "<string>{{460, 172}, {32, 32}}</string>",
                                             "<string>{{461, 172}, {32, 32}}</string>");
                                   },
                                   "sprite curb1: its \"UV\" is no piece of level_art.png"},
                             Fault{"StartInsideABody",
                                   [](const engine::TempDir&, std::string& l) {
                                     // With (60, 150) as the middle of the 32 by 32 box, curb1
                                     // covers 44 to 76 and 134 to 166, which takes in the start
                                     // point (50, 160).
                                     replace(l, "<string>{504, 272}</string>",
                                             "<string>{60, 150}</string>");
                                   },
                                   "the start point (50, 160) lies inside curb1"},
                             Fault{"StartNearADeadlyBody",
                                   [](const engine::TempDir&, std::string& l) {
                                     // The spikes reach 30 points to either side, so at x = 100
                                     // their edge is at 70: 20 points from the start's 50, inside
                                     // the limit of 24 but not over the start itself.
                                     replace(l, "<string>{232, 276}</string>",
                                             "<string>{100, 170}</string>");
                                   },
                                   "the start point (50, 160) lies within 24 points of the deadly "
                                   "spikes1_1"},
                             Fault{"StarUnderTheToolbar",
                                   [](const engine::TempDir&, std::string& l) {
                                     replace(l, "<string>{264, 188}</string>",
                                             "<string>{40, 30}</string>");
                                   },
                                   "sprite star1 at (40, 30) lies under the console's toolbar"},
                             Fault{"TeleportUnderThePauseButton",
                                   [](const engine::TempDir&, std::string& l) {
                                     replace(l, "<string>{912, 256}</string>",
                                             "<string>{920, 40}</string>");
                                   },
                                   "sprite teleport at (920, 40) lies under the console's toolbar, "
                                   "clock or pause"},
                             Fault{"StarBeyondTheWorld",
                                   [](const engine::TempDir&, std::string& l) {
                                     // The star's middle is still inside the world, 8 points from
                                     // the edge, so the report depends on the sprite's extent and
                                     // not on its position alone.
                                     replace(l, "<string>{584, 188}</string>",
                                             "<string>{584, 8}</string>");
                                   },
                                   "sprite star2 at (584, 8) reaches beyond the game world"},
                             Fault{"StartOutsideTheWorld",
                                   [](const engine::TempDir&, std::string& l) {
                                     // The start point at y = 160 is still inside a world 170
                                     // high, but only 10 points from its edge. The SafeFrame key
                                     // in the search text picks out the rectangle that stands
                                     // before it.
                                     replace(
                                         l,
                                         "<string>{{0, 0}, {960, 320}}</string>\n\t<key>SafeFrame",
                                         "<string>{{0, 0}, {960, 170}}</string>\n\t<key>SafeFrame");
                                   },
                                   "the start point (50, 160) leaves no room for the ball"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A line of the task text is measured in the game's display font against the screen's width.
TEST(TaskText, RefusesALineTheScreenCannotShowWhole) {
  // Measuring text needs neither a picture nor sound, but the fonts must be registered before
  // taskTextFaults() is called.
  engine::Engine engine({.mode = engine::RenderMode::None, .audio = engine::AudioOutput::None});
  zumbo::registerGameFonts(engine.display().fonts(), engine::Directory(ZUMBO_ASSETS));
  struct Case {
    zumbo::LevelRecord row;
    std::string fault;  // empty: the text fits
  };
  // The expected faults stop after "is ", so the rest of the message is left open. The second case
  // has a short title and a long second line, and shows that each line is measured by itself.
  const Case cases[] = {
      {{.on_load_title = "Collect the stars", .on_load_title_ext = "then the teleport"}, ""},
      {{.on_load_title = "Stick to the wall",
        .on_load_title_ext = "with the sticky ball, then jump up to the ledge"},
       "the task text \"with the sticky ball, then jump up to the ledge\" is "},
      {{.on_load_title = "Shove the crate and break the ice in the roof"},
       "the task text \"Shove the crate and break the ice in the roof\" is "},
  };
  for (const Case& c : cases) {
    auto faults = zumbo_tool::taskTextFaults(engine.display(), c.row);
    if (c.fault.empty()) {
      // The message is built only when the expectation fails, so front() is never called on an
      // empty list here.
      EXPECT_TRUE(faults.empty()) << c.row.on_load_title << ": " << faults.front();
    } else {
      // Stops the test unless there is exactly one fault, so front() below has something to
      // return.
      ASSERT_EQ(faults.size(), 1u) << c.row.on_load_title;
      EXPECT_TRUE(faults.front().starts_with(c.fault)) << faults.front();
    }
  }
}

// Exit code 2 marks a request the tool refuses, as against 1 for a level with faults. The output
// is dropped, as only the code matters.
TEST(LevelCheckCommand, RefusesALevelOutsideTheTable) {
  std::string command = std::string(ZUMBO_TOOL) + " level-check 999 >/dev/null 2>&1";
  int status = std::system(command.c_str());
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2);
}

}  // namespace
