/*
 * Runs the command line tool's table-load command as a separate process and checks its exit code
 * and the JSON it prints. Each test prepares a temporary directory, and tableLoad() collects the
 * output through a pipe.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>

#include "engine/testing/temp_dir.h"

using engine::TempDir;

namespace {

struct ToolRun {
  int exitCode;
  std::string out;
};

ToolRun tableLoad(const std::string& file) {
  // The quotes keep a path with spaces in one piece, and dropping stderr leaves only standard
  // output to compare.
  std::string command = std::string(ZUMBO_TOOL) + " table-load '" + file + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char buffer[256];
  while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, got);
  // pclose() returns a wait status, not the exit code; -1 stands for a process that did not exit
  // normally.
  int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(TableLoadTool, PrintsTheRecordAsJsonWithKindsToldApart) {
  TempDir dir;
  // Entries are out of order on purpose: number keys come first and sort by value, 2 before 10.
  std::ofstream(dir.file("t.data"), std::ios::binary)
      << "name=level01~10:star1=1~2:star1=0~2:best=x\"y~on=true~music=0.6~n=0x10~";
  ToolRun run = tableLoad(dir.file("t.data"));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out,
            "{\n"
            "  \"2\": {\n"
            "    \"best\": \"x\\\"y\",\n"
            "    \"star1\": 0\n"
            "  },\n"
            "  \"10\": {\n"
            "    \"star1\": 1\n"
            "  },\n"
            "  \"music\": 0.6,\n"
            "  \"n\": 16,\n"
            "  \"name\": \"level01\",\n"
            "  \"on\": true\n"
            "}\n");
}

TEST(TableLoadTool, AFileThatCannotBeOpenedExitsWithOne) {
  TempDir dir;
  ToolRun run = tableLoad(dir.file("missing.data"));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
}

}  // namespace
