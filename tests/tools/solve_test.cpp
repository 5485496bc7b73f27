#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "app/replay.h"
#include "engine/testing/temp_dir.h"
#include "game/levels.h"
#include "solve_search.h"

namespace {

struct Result {
  // Stays apart from the exit codes 0, 1 and 2 that the tests expect, so a command that never ran
  // cannot pass for one of them.
  int code = -1;
  std::string out;  // standard output and error
};

Result solve(const std::string& arguments) {
  // popen reads standard output only, so the shell folds the error stream into it; otherwise
  // refusals would go missing from the messages of failed checks.
  std::string command = std::string(ZUMBO_TOOL) + " solve " + arguments + " 2>&1";
  Result r;
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[512];
  while (pipe && fgets(buffer, sizeof buffer, pipe)) r.out += buffer;
  // pclose waits for the command and gives a wait status, not an exit code, which is why the
  // macros unpack it. Without a pipe the status is -1, which does not count as a normal exit, so
  // the code is -1 too.
  int status = pipe ? pclose(pipe) : -1;
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Solve, FindsTheSameThreeStarRunOfLevel1OnAnyNumberOfThreads) {
  engine::TempDir dir;
  // The two requests differ only in the thread count and write to separate files, so both replays
  // are there to be compared.
  Result one = solve("1 --threads 1 --shots 1 --out " + dir.file("one.replay"));
  Result three = solve("1 --threads 3 --shots 1 --out " + dir.file("three.replay"));
  ASSERT_EQ(one.code, 0) << one.out;
  ASSERT_EQ(three.code, 0) << three.out;
  EXPECT_NE(one.out.find("level 1: three stars in 1 shot,"), std::string::npos) << one.out;
  // Every first shot is tried, whatever wins: the measure of the level.
  EXPECT_NE(one.out.find("first shots: 432 tried, "), std::string::npos) << one.out;

  std::string text = readFile(dir.file("one.replay"));
  EXPECT_EQ(text, readFile(dir.file("three.replay")));
  auto parsed = zumbo::parseReplay(text);
  ASSERT_TRUE(parsed.replay) << text;
  EXPECT_EQ(parsed.replay->level, 1);
  // A SHA-256 has 32 bytes, which makes 64 hexadecimal digits.
  EXPECT_EQ(parsed.replay->levelSha256.size(), 64u);
  EXPECT_FALSE(parsed.replay->items.empty());
}

// The second shot's tries replay the first on games of their own: on two or three threads at
// once, the same run.
TEST(Solve, FindsTheSameTwoShotRunOfLevel2OnTwoOrThreeThreads) {
  engine::TempDir dir;
  Result one = solve("2 --threads 2 --out " + dir.file("one.replay"));
  Result three = solve("2 --threads 3 --out " + dir.file("three.replay"));
  ASSERT_EQ(one.code, 0) << one.out;
  ASSERT_EQ(three.code, 0) << three.out;
  EXPECT_NE(one.out.find("level 2: three stars in 2 shots,"), std::string::npos) << one.out;
  EXPECT_EQ(readFile(dir.file("one.replay")), readFile(dir.file("three.replay")));
}

TEST(Solve, SaysWhyNoRunWasFoundAndWritesNothing) {
  engine::TempDir dir;
  Result r = solve("3 --shots 1 --threads 2 --out " + dir.file("none.replay"));
  EXPECT_EQ(r.code, 1) << r.out;
  EXPECT_NE(r.out.find("level 3: no three-star run found: no win within 1 shot"), std::string::npos)
      << r.out;
  // The folder starts empty, so this also catches a replay file that was created and left without
  // content.
  EXPECT_TRUE(dir.entries().empty());
}

// A shot may wait for a moving platform: the finger goes down that many ticks after the ball
// came to rest, and the run says so.
TEST(Solve, AWaitingShotGoesInItsTicksAfterTheRest) {
  using namespace zumbo_tool::solve;
  zumbo_tool::solve::Setup setup{.level = 1, .resources = ZUMBO_ASSETS};
  // With no drag, play gives the node before the first shot. Its items, nextTick and x are what
  // the shots below are measured from.
  Node start = play(setup, {}, std::nullopt);
  ASSERT_FALSE(start.dead);
  for (long long wait : {0, 30}) {
    SCOPED_TRACE(wait);
    Node shot = play(setup, start, Drag{.angle = 0, .length = 50.5, .wait = wait});
    // The first item the shot adds sits at index start.items.size(), so there must be more items
    // than before the next line may read it. With a wait of 30 its tick is start.nextTick + 30.
    ASSERT_GT(shot.items.size(), start.items.size());
    EXPECT_EQ(shot.items[start.items.size()].tick, start.nextTick + wait);
    ASSERT_EQ(shot.shots.size(), 1u);
    EXPECT_EQ(shot.shots.back().wait, wait);
    EXPECT_GT(shot.x, start.x + 20) << "the shot went in";
  }
  // Three waits in steps of 10 ticks are 0, 10 and 20. The fan therefore holds each drag three
  // times, and its last drag waits 20.
  SearchOptions options{.waits = 3, .waitTicks = 10};
  auto fan = dragFan(1, options);
  ASSERT_EQ(fan.size(), 3 * dragFan(1).size());
  EXPECT_EQ(fan.back().wait, 20);
}

// Each power-up a level gives is selected on the console before its drag, and used: turbo and
// bomb by the shot, sticky when the ball comes down on the ground, stop by the tap on the
// flying ball.
TEST(Solve, APowerUpIsTappedOnTheConsoleAndUsedByItsShot) {
  using namespace zumbo_tool::solve;
  const zumbo::LevelRecord* level = nullptr;
  // The row is taken by reference because its address is kept and later subtracted from the start
  // of the table.
  for (const auto& row : zumbo::levels::table())
    if (zumbo::levels::powerUpCounts(row) != std::array<int, 4>{}) {
      level = &row;
      break;
    }
  if (!level) GTEST_SKIP() << "no level gives power-ups";
  // Level numbers start at 1, so the row at index 0 is level 1.
  const int n = static_cast<int>(level - zumbo::levels::table().data()) + 1;
  zumbo_tool::solve::Setup setup{.level = n, .resources = ZUMBO_ASSETS, .anyWin = true};
  Node start = play(setup, {}, std::nullopt);
  ASSERT_FALSE(start.dead);
  const std::array<int, 4> counts = zumbo::levels::powerUpCounts(*level);
  for (int slot = 1; slot <= 4; ++slot) {
    // Slots count from 1 and the array from 0. A slot with a count of zero has nothing to select.
    if (counts[slot - 1] == 0) continue;
    SCOPED_TRACE(slot);
    // Only slot 2 needs a second tap to be used, here with a stopAfter of 8; the others leave it
    // at 0.
    Drag up{.angle = 270, .length = 50.5, .powerUp = slot, .stopAfter = slot == 2 ? 8 : 0};
    Node shot = play(setup, start, up);
    ASSERT_EQ(shot.shots.size(), 1u);
    EXPECT_EQ(shot.shots.back().powerUp, slot);
    EXPECT_EQ(shot.powerUpsUsed, 1);
  }
  // The same drag without a slot uses nothing, so the 1 counted above comes from the selected
  // power-up.
  Node plain = play(setup, start, Drag{.angle = 270, .length = 50.5});
  EXPECT_EQ(plain.powerUpsUsed, 0);
}

// Exit code 2 marks a request that is refused, as opposed to 1 for a search that ran and found no
// run.
TEST(Solve, RefusesWhatIsNoRequest) {
  for (const char* arguments :
       {"", "0", "99", "1 --threads", "1 --threads 0", "1 --beam x", "1 --colour red",
        "1 --waits 0", "1 --wait-ticks 1000", "1 --power-ups"})
    EXPECT_EQ(solve(arguments).code, 2) << arguments;
}

}  // namespace
