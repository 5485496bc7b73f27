#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zumbo {

/// What the program was asked to do.
struct CommandLine {
  bool help = false;
  bool version = false;
  std::optional<int> level;  ///< --level N: start level N directly, without menus
  std::string record;        ///< --record FILE: write what the player does as a replay
  std::string replay;        ///< --replay FILE: play a replay
  bool headless = false;     ///< --headless: a replay without window or sound, at full speed
  std::string events;        ///< --events OUT: the event log to a file, "-" for standard output
  std::string screenshot;    ///< --screenshot FILE: a picture after the run (offscreen)
  std::optional<int> ticks;  ///< --ticks N: ticks before the screenshot of a run without replay
  std::optional<int> scale;  ///< --scale N: device pixels per point of the screenshot
  std::string resources;     ///< --resources DIR
  std::string documents;     ///< --documents DIR
};

/// The command line, or why it is not one (then the usage is printed and the program exits 2).
struct ParsedCommandLine {
  std::optional<CommandLine> command;
  std::string error;
};

/// Reads the arguments after the program's name.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args);
/// The usage text, ending with a line end.
std::string usage();

}  // namespace zumbo
