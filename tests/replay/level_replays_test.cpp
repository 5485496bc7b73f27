#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/levels.h"
#include "engine/testing/temp_dir.h"

namespace {

std::string read(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The "level_end" line of an event log, or "" when the level did not end.
std::string levelEnd(const std::string& events) {
  std::istringstream lines(events);
  for (std::string line; std::getline(lines, line);)
    if (line.find("\"event\": \"level_end\"") != std::string::npos) return line;
  return "";
}

// The stored run of a level is a three-star win of it, found by `zumbo-tool solve` and kept
// as tests/replay/levels/<its name>.replay; it is played by the real program, so a change to
// the level file, the physics or the ball that breaks the win shows here. A level without a
// stored run is skipped, so it shows in the test list.
class StoredRun : public ::testing::TestWithParam<int> {
 protected:
  // Plays `replay` headless and returns its event log.
  std::string play(const std::string& replay) {
    std::string events = dir.file("events");
    std::string command = std::string(ZUMBO_PROGRAM) + " --replay " + replay +
                          " --headless --events " + events + " >/dev/null 2>" + dir.file("err") +
                          " </dev/null";
    int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << read(dir.file("err"));
    return read(events);
  }
  // The stored run of the level, or "" when it has none.
  std::string file() const {
    std::string path = std::string(ZUMBO_LEVEL_REPLAYS) + "/" +
                       std::string(zumbo::levels::record(GetParam())->name) + ".replay";
    return std::filesystem::exists(path) ? path : "";
  }

  engine::TempDir dir;
};

}  // namespace

TEST_P(StoredRun, WinsItsLevelWithThreeStars) {
  if (file().empty()) GTEST_SKIP() << "no stored run of level " << GetParam();
  std::string end = levelEnd(play(file()));
  EXPECT_NE(end.find("\"won\": true"), std::string::npos) << end;
  EXPECT_NE(end.find("\"stars\": 3"), std::string::npos) << end;
}

TEST_P(StoredRun, TheLevelDoesNotWinByItself) {
  if (file().empty()) GTEST_SKIP() << "no stored run of level " << GetParam();
  // The same start with no touch at all, for as long as the stored run lasts.
  std::istringstream lines(read(file()));
  std::string idle, last;
  for (std::string line; std::getline(lines, line);) {
    bool header = line.empty() || !std::isdigit(static_cast<unsigned char>(line[0]));
    if (header) idle += line + "\n";
    last = line;
  }
  idle += last + "\n";  // "TICK end"
  dir.write("idle.replay", idle);
  std::string end = levelEnd(play(dir.file("idle.replay")));
  EXPECT_EQ(end.find("\"won\": true"), std::string::npos) << end;
}

// A level that offers a power-up may also keep a newcomer's run that takes the power-up's
// easy way, as <its name>-powerup.replay: that run wins too, with one star only, since the
// power-up costs the second star and the third needs the second.
TEST_P(StoredRun, ThePowerUpsEasyWayWinsWithOneStar) {
  std::string path = std::string(ZUMBO_LEVEL_REPLAYS) + "/" +
                     std::string(zumbo::levels::record(GetParam())->name) + "-powerup.replay";
  if (!std::filesystem::exists(path)) GTEST_SKIP() << "no power-up run of level " << GetParam();
  std::string events = play(path);
  EXPECT_NE(events.find("\"event\": \"powerup\""), std::string::npos) << "no power-up used";
  std::string end = levelEnd(events);
  EXPECT_NE(end.find("\"won\": true"), std::string::npos) << end;
  EXPECT_NE(end.find("\"stars\": 1"), std::string::npos) << end;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, StoredRun, ::testing::Range(1, zumbo::levels::count() + 1),
                         [](const auto& info) {
                           char name[16];
                           std::snprintf(name, sizeof name, "level%02d", info.param);
                           return std::string(name);
                         });
