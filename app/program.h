#pragma once

#include "app/command_line.h"

namespace zumbo {

/// Runs the game as the command line asks (a window, a level, a recording, a replay shown or
/// headless, a screenshot) and returns the program's exit code: 0 done, 1 a run that failed
/// (a file not written, a replay that did not play as recorded), 2 a request refused.
int runProgram(const CommandLine& command);

}  // namespace zumbo
