/*
 * Checks how Database keeps the window's size and full-screen flag in the same options file as the
 * game's settings. The tests write through setWindow or put raw text in the file, then read back
 * with getWindow or load the whole table. Neither side may disturb the other's keys, and unusable
 * window values must read as the default WindowSettings.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/testing/temp_dir.h"
#include "persistence/database.h"
#include "persistence/load_save.h"

using namespace zumbo;

namespace {

void writeFile(const std::string& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

class WindowSettingsTest : public ::testing::Test {
 protected:
  // Makes a further Database on the same folder, so a test can read what reached the file and not
  // what m_db may hold. The function passed in returns a constant, so nothing drawn from it varies
  // between runs.
  Database open() const {
    return Database(m_dir.path(), 5, 5, [] { return 1'700'000'000.0; });
  }
  Table options() const { return load_save::Load(m_db.optionsPath()).value(); }

  // Declared before m_db, whose initialiser calls open() and needs the folder's path.
  engine::TempDir m_dir;
  Database m_db = open();
};

}  // namespace

TEST_F(WindowSettingsTest, TheWindowIsKeptBesideTheSettingsWhichStayAsTheyWere) {
  ASSERT_TRUE(m_db.create());
  Table before = options();
  EXPECT_EQ(before.size(), 6u) << "a new file is the game's own six settings";
  EXPECT_EQ(m_db.getWindow(), engine::WindowSettings{}) << "nothing kept yet: the opening size";

  ASSERT_TRUE(m_db.setWindow({1000, 700, true}));
  EXPECT_EQ(open().getWindow(), (engine::WindowSettings{1000, 700, true}));
  Table after = options();
  EXPECT_EQ(after.at(std::string("window_width")), TableValue(1000.0));
  EXPECT_EQ(after.at(std::string("window_height")), TableValue(700.0));
  EXPECT_EQ(after.at(std::string("window_fullscreen")), TableValue(1.0));
  for (const auto& [key, value] : before) EXPECT_EQ(after.at(key), value);

  // The game's own writes keep the window, and the window's the settings.
  ASSERT_TRUE(m_db.setMusic(0.3));
  ASSERT_TRUE(m_db.setWindow({800, 600, false}));
  EXPECT_EQ(m_db.getMusic(), 0.3);
  EXPECT_EQ(m_db.getWindow(), (engine::WindowSettings{800, 600, false}));
}

TEST_F(WindowSettingsTest, OldOrDamagedWindowKeysGiveTheOpeningSize) {
  struct Case {
    const char* what;
    std::string file;
    engine::WindowSettings read;
  };
  const std::string settings = "music=0.4~sound=0.8~menu_size=3~ads_cnt=2~rate_dialog_choice=1~";
  // Size and flag are judged apart, but width and height stand or fall together: 99999 × 600 gives
  // the default size although 600 is a good height elsewhere, while a lone window_fullscreen=true
  // is still read.
  const Case cases[] = {
      {"a file from before the window", settings, {}},
      {"a whole window",
       settings + "window_width=900~window_height=600~window_fullscreen=0~",
       {900, 600, false}},
      {"full screen as a flag", settings + "window_fullscreen=true~", {0, 0, true}},
      {"half a size", settings + "window_width=900~", {}},
      {"sizes that are no sizes", settings + "window_width=-5~window_height=0.5~", {}},
      {"a size beyond any screen", settings + "window_width=99999~window_height=600~", {}},
      {"full screen neither 0 nor 1", settings + "window_fullscreen=2~", {}},
      {"a damaged file", "window_width=9\xff~~=~window_height", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeFile(m_db.optionsPath(), c.file);
    EXPECT_EQ(m_db.getWindow(), c.read);
  }
  writeFile(m_db.optionsPath(), settings + "mystery=7~");
  EXPECT_EQ(m_db.getMusic(), 0.4) << "an old file's settings are read as ever";
  ASSERT_TRUE(m_db.setWindow({700, 500, false}));
  EXPECT_EQ(options().at(std::string("mystery")), TableValue(7.0)) << "what no one knows stays";
}
