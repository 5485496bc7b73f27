/*
 * Takes the first argument as a command name, looks it up in one table and hands the arguments
 * after it to the function found there, whose result becomes the exit status. The usage text is
 * printed from the same table, so a new row is both callable and listed.
 */
#include <cstdio>
#include <cstring>

#include "commands.h"
#include "contact_sheet.h"

namespace zumbo_tool {

// Each command lives in a file of its own; this table is the only list of them.
const Command kCommands[] = {
    {"help", "help", nullptr},
    {"level-dump", "level-dump FILE", runLevelDump},
    {"level-render",
     "level-render LEVEL.ptss OUT.png [--ticks N] [--whole] [--resources DIR] [--images FOLDER]",
     runLevelRender},
    {"level-check", "level-check [N ...] [--resources DIR]", runLevelCheck},
    {"solve", "solve LEVEL [--out REPLAY] [--threads N] [--seconds S] [--seed N] [--resources DIR]",
     runSolve},
    {"replays", "replays REPLAY|DIR ... [--resources DIR]", runReplays},
    {"table-load", "table-load FILE", runTableLoad},
    {"contact-sheet", "contact-sheet OUT.png [--resources DIR]", contactSheet},
};

}  // namespace zumbo_tool

namespace {

int usage() {
  std::fprintf(stderr, "usage: zumbo-tool COMMAND [ARGS]\ncommands:\n");
  for (const auto& c : zumbo_tool::kCommands) std::fprintf(stderr, "  %s\n", c.usage);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  for (const auto& c : zumbo_tool::kCommands) {
    // The row for help has no function, so it is passed over even when its name matches, and
    // control reaches usage() with status 2.
    if (std::strcmp(argv[1], c.name) != 0 || !c.run) continue;
    return c.run(zumbo_tool::Args(argv + 2, argv + argc));
  }
  return usage();
}
