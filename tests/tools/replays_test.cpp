// zumbo-tool replays: stored runs played in one process, each as a fresh game would play it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "engine/testing/temp_dir.h"

namespace {

// The code stays -1 when the tool could not be started or did not exit normally.
struct Result {
  int code = -1;
  std::string out;  // standard output and error
};

Result replays(const std::string& arguments) {
  // Standard error is joined to the output, so the tests find messages on either stream.
  std::string command =
      std::string(ZUMBO_TOOL) + " replays " + arguments + " --resources " + ZUMBO_ASSETS + " 2>&1";
  Result r;
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[512];
  while (pipe && fgets(buffer, sizeof buffer, pipe)) r.out += buffer;
  int status = pipe ? pclose(pipe) : -1;
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// Both files go into one command, and the "2 replays, " summary shows that one process played
// them.
TEST(Replays, PlaysEachStoredRunToItsWinInOneProcess) {
  std::string runs = ZUMBO_STORED_RUNS;
  Result r = replays(runs + "/level01.replay " + runs + "/level13.replay");
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("level01.replay: won with 3 stars after "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("level13.replay: won with 3 stars after "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("2 replays, "), std::string::npos) << r.out;
}

// The broken file is reached through its folder and the missing one by its own path, so both kinds
// of argument are covered.
TEST(Replays, SaysWhichFileWasNoReplayAndFails) {
  engine::TempDir dir;
  // The unnamed stream closes at the end of this statement, so the file is complete before the
  // tool reads it.
  std::ofstream(dir.file("broken.replay")) << "zumbo-replay 1\nnot a line\n";
  Result r = replays(dir.path() + " " + dir.file("missing.replay"));
  EXPECT_EQ(r.code, 1) << r.out;
  EXPECT_NE(r.out.find("broken.replay: not a replay ("), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("missing.replay: cannot be read"), std::string::npos) << r.out;
  // Naming no replay at all is a wrong request, code 2, unlike a replay that fails, code 1.
  EXPECT_EQ(replays("").code, 2);
}

}  // namespace
