#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/event_log.h"
#include "game/game.h"
#include "game/replay_hash.h"
#include "engine/testing/temp_dir.h"
#include "engine/testing/test_runtime.h"

namespace {

// Runs the real program with its output in files, as a player's shell or a script would.
class Program : public ::testing::Test {
 protected:
  int run(const std::string& arguments, const std::string& environment = "") {
    std::string command = environment + " " + std::string(ZUMBO_PROGRAM) + " " + arguments + " >" +
                          dir.file("out") + " 2>" + dir.file("err") + " </dev/null";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(dir.file(name));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::string replay(const std::string& name, const std::string& text) {
    dir.write(name, text);
    return dir.file(name);
  }
  std::string out() const { return read("out"); }
  std::string err() const { return read("err"); }

  engine::TempDir dir;
};

}  // namespace

TEST_F(Program, HelpAndVersion) {
  EXPECT_EQ(run("--help"), 0);
  EXPECT_NE(out().find("--replay FILE"), std::string::npos);
  EXPECT_EQ(run("--version"), 0);
  EXPECT_EQ(out(), "Zumbo v. 1.23\n");
}

TEST_F(Program, AWrongFlagPrintsTheUsageAndExits2) {
  EXPECT_EQ(run("--replay"), 2);
  EXPECT_NE(err().find("--replay needs a value"), std::string::npos);
  EXPECT_NE(err().find("usage: zumbo"), std::string::npos);
}

TEST_F(Program, BadReplayLinesAreReportedWithTheirNumbersAndNothingIsPlayed) {
  std::string file = replay("bad.replay",
                            "zumbo-replay 1\nversion v. 1.23\nseed 1\n3 down 1 2\n4 hop\n"
                            "5 up 1 2\n6 alert 0\n9 end\n");
  EXPECT_EQ(run("--replay " + file + " --headless --events " + dir.file("events")), 2);
  EXPECT_NE(err().find(file + ":5: 'hop' is no replay event"), std::string::npos) << err();
  EXPECT_NE(err().find(file + ":7: 'alert' takes"), std::string::npos) << err();
  EXPECT_NE(err().find("nothing was played"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir.file("events")));
}

TEST_F(Program, AReplayOfAnotherVersionIsRefused) {
  std::string file = replay("old.replay", "zumbo-replay 1\nversion v. 1.22\nseed 1\n9 end\n");
  EXPECT_EQ(run("--replay " + file + " --headless"), 2);
  EXPECT_NE(err().find("recorded with version 'v. 1.22'; this is version 'v. 1.23'"),
            std::string::npos)
      << err();
}

TEST_F(Program, AReplayOfAnotherLevelFileIsRefused) {
  // A resource directory whose level 1 differs from the one the replay was recorded on.
  dir.write("res/level01.ptss", "<plist>this game's level 1</plist>\n");
  dir.write("res/levels/level01.ptss", "<plist>this game's level 1</plist>\n");
  std::string recordedOn = zumbo::sha256Hex("another level 1");
  std::string file = replay("other.replay",
                            "zumbo-replay 1\nversion v. 1.23\nseed 1\nlevel 1\n"
                            "level-sha256 " +
                                recordedOn + "\n9 end\n");
  EXPECT_EQ(run("--replay " + file + " --headless --resources " + dir.file("res")), 2);
  EXPECT_NE(err().find("recorded on another level 1"), std::string::npos) << err();
  EXPECT_NE(err().find(recordedOn), std::string::npos);
  EXPECT_NE(err().find(zumbo::sha256Hex("<plist>this game's level 1</plist>\n")),
            std::string::npos);
}

TEST_F(Program, ALevelWithoutAFileSaysSo) {
  // Every level of the table has its file among the game's resources: a folder without them.
  EXPECT_EQ(
      run("--level 60 --resources " + dir.file("empty") + " --screenshot " + dir.file("x.png")), 2);
  EXPECT_NE(err().find("level 60 has no level file"), std::string::npos) << err();
  std::string file = replay("far.replay",
                            "zumbo-replay 1\nversion v. 1.23\nseed 1\nlevel 7\n"
                            "level-sha256 " +
                                std::string(64, '0') + "\n9 end\n");
  EXPECT_EQ(run("--replay " + file + " --headless --resources " + dir.file("empty")), 2);
  EXPECT_NE(err().find("level 7 has no level file"), std::string::npos) << err();
}

TEST_F(Program, AHeadlessReplayRunsToItsEndAndLeavesThePlayersStoreAlone) {
  std::string file = replay("launch.replay",
                            "zumbo-replay 1\nversion v. 1.23\nseed 5\n"
                            "10 down 240 160\n12 up 240 160\n45 end\n");
  std::filesystem::create_directory(dir.file("docs"));
  EXPECT_EQ(run("--replay " + file + " --headless --screenshot " + dir.file("end.png"),
                "ZUMBO_DOCUMENTS=" + dir.file("docs")),
            0)
      << err();
  EXPECT_TRUE(std::filesystem::exists(dir.file("end.png")));
  EXPECT_TRUE(std::filesystem::is_empty(dir.file("docs")));
}

TEST(SaveEvents, EverySaveOfTheStoreIsLoggedWithItsFile) {
  engine::TestRuntime rt;
  zumbo::Game game(rt.engine());
  game.events = std::make_shared<zumbo::EventLog>([] { return 3LL; });
  ASSERT_TRUE(game.store.create());
  ASSERT_TRUE(game.store.setMusic(0.5));
  EXPECT_EQ(game.events->linesOf("save"),
            (std::vector<std::string>{R"({"tick": 3, "event": "save", "file": "levels.data"})",
                                      R"({"tick": 3, "event": "save", "file": "options.data"})",
                                      R"({"tick": 3, "event": "save", "file": "options.data"})"}));
}

TEST_F(Program, ALevelStartedDirectlyRunsAndLogsItsEventsToStandardOutput) {
  EXPECT_EQ(run("--level 2 --screenshot " + dir.file("level2.png") + " --ticks 3 --events -"), 0)
      << err();
  EXPECT_NE(out().find(R"({"tick": 0, "event": "level_start", "level": 2)"), std::string::npos)
      << out();
  EXPECT_TRUE(std::filesystem::exists(dir.file("level2.png")));
}

TEST_F(Program, AReplayFromTheLaunchGoesThroughTheMenusIntoALevel) {
  // PLAY on the main menu, then level 1 on the selector, where the scene events put them.
  std::string file = replay("menus.replay",
                            "zumbo-replay 1\nversion v. 1.23\nseed 3\n"
                            "40 down 240 110\n41 up 240 110\n"
                            "60 down 127 130\n61 up 127 130\n100 end\n");
  ASSERT_EQ(run("--replay " + file + " --headless --events -"), 0) << err();
  std::string log = out();
  auto menu = log.find(R"("event": "scene", "name": "main_menu")");
  auto selector = log.find(R"("event": "scene", "name": "level_selector")");
  auto level = log.find(R"("event": "level_start", "level": 1)");
  ASSERT_NE(menu, std::string::npos) << log;
  ASSERT_NE(selector, std::string::npos) << log;
  ASSERT_NE(level, std::string::npos) << log;
  EXPECT_LT(menu, selector);
  EXPECT_LT(selector, level);
  // The store was made in the replay's own documents, and its saves were logged.
  EXPECT_NE(log.find(R"("event": "save", "file": "levels.data")"), std::string::npos);
}
