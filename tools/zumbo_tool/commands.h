#pragma once

#include <string>
#include <vector>

namespace zumbo_tool {

using Args = std::vector<std::string>;

/// One subcommand: its name, a line of usage, and what runs it (returns the exit code).
struct Command {
  const char* name;
  const char* usage;
  int (*run)(const Args& args);
};

/// Prints a level file's records, as the reader sees them, as JSON.
int runLevelDump(const Args& args);

/// Builds a level file with physics, runs it some ticks and writes the screen as a PNG.
int runLevelRender(const Args& args);

/// Checks levels of the table for what the game and Box2D need (level_check.h).
int runLevelCheck(const Args& args);

/// Searches shots that win a level with three stars and writes them as a replay.
int runSolve(const Args& args);

/// Plays replay files headless one after another in this one process and says how each ended.
int runReplays(const Args& args);

/// Prints a saved table file, as the game loads it, as JSON.
int runTableLoad(const Args& args);

}  // namespace zumbo_tool
