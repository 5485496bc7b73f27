// The game's program: reads the command line and runs what it asks for.
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/program.h"
#include "engine/runtime/program_end.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  zumbo::ParsedCommandLine parsed = zumbo::parseCommandLine(args);
  if (!parsed.command) {
    std::cerr << "zumbo: " << parsed.error << "\n\n" << zumbo::usage();
    return engine::reportProgramEnd(2);
  }
  // A browser's run goes on in the page's loop after main; this is the end of any other.
  return engine::reportProgramEnd(zumbo::runProgram(*parsed.command));
}
