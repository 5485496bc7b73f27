/*
 * Turns the program's arguments into a CommandLine, or into one message saying why they are not
 * one. parseCommandLine walks the list once, with two tables that lead from each option to the
 * field it fills, and stops at the first bad argument. A list that reads well then goes through
 * conflicts, which judges the options together, whatever their order.
 */
#include "app/command_line.h"

#include <charconv>
#include <functional>
#include <map>

namespace zumbo {

namespace {

// A screenshot run longer than an hour of play is a typo.
constexpr int kMaxTicks = 108'000;

std::optional<int> positive(const std::string& text, int max) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // `ec` catches empty text, a leading space or '+', and numbers too large for int. The `end` test
  // catches a tail: for "12x" from_chars succeeds with 12 and stops at the x.
  if (ec != std::errc() || end != text.data() + text.size() || value < 1 || value > max)
    return std::nullopt;
  return value;
}

// Combinations that ask for two things at once.
std::string conflicts(const CommandLine& c) {
  // The first match wins, so the order picks the message: --replay with --ticks but no
  // --screenshot is told about --screenshot, not about replays.
  if (!c.replay.empty() && c.level) return "--replay starts the level its file names; drop --level";
  if (!c.replay.empty() && !c.record.empty()) return "--replay and --record cannot go together";
  if (c.headless && c.replay.empty()) return "--headless plays a replay: it needs --replay FILE";
  if (!c.record.empty() && !c.screenshot.empty())
    return "--record needs a window; --screenshot runs without one";
  if (c.ticks && c.screenshot.empty()) return "--ticks counts the ticks before --screenshot";
  if (c.ticks && !c.replay.empty()) return "a replay runs to its end; drop --ticks";
  if (c.scale && c.screenshot.empty()) return "--scale sizes the picture of --screenshot";
  return "";
}

}  // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args) {
  CommandLine c;
  // Each entry stores the value in `c` first and then tells whether it will do, so a refused value
  // may have changed `c`; the parse then returns no command.
  std::map<std::string, std::function<bool(const std::string&)>> valued = {
      {"--level", [&c](const std::string& v) { return bool(c.level = positive(v, 9999)); }},
      {"--ticks", [&c](const std::string& v) { return bool(c.ticks = positive(v, kMaxTicks)); }},
      {"--scale", [&c](const std::string& v) { return bool(c.scale = positive(v, 4)); }},
      {"--record", [&c](const std::string& v) { return !(c.record = v).empty(); }},
      {"--replay", [&c](const std::string& v) { return !(c.replay = v).empty(); }},
      {"--events", [&c](const std::string& v) { return !(c.events = v).empty(); }},
      {"--screenshot", [&c](const std::string& v) { return !(c.screenshot = v).empty(); }},
      {"--resources", [&c](const std::string& v) { return !(c.resources = v).empty(); }},
      {"--documents", [&c](const std::string& v) { return !(c.documents = v).empty(); }},
  };
  std::map<std::string, bool*> switches = {
      {"--help", &c.help}, {"--version", &c.version}, {"--headless", &c.headless}};
  std::map<std::string, int> seen;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    bool known = valued.count(flag) || switches.count(flag) || flag == "-h";
    if (!known) return {std::nullopt, "unknown option '" + flag + "'"};
    // The count starts at 0, so only a repeat trips this. -h and --help are counted apart: giving
    // both is accepted.
    if (seen[flag]++) return {std::nullopt, flag + " is given twice"};
    if (flag == "-h" || switches.count(flag)) {
      *(flag == "-h" ? &c.help : switches[flag]) = true;
      continue;
    }
    if (i + 1 >= args.size()) return {std::nullopt, flag + " needs a value"};
    // Stepping `i` here keeps the loop from reading the value as an option. It is taken whatever
    // it looks like: `--record --help` names a file --help.
    const std::string& value = args[++i];
    if (!valued[flag](value)) return {std::nullopt, "'" + value + "' is no value for " + flag};
  }
  // Comes before conflicts, so `--help --ticks 5` still gets its help; an unknown option has
  // already ended the parse.
  if (c.help || c.version) return {c, ""};
  if (std::string why = conflicts(c); !why.empty()) return {std::nullopt, why};
  return {c, ""};
}

// The limits in this text are written by hand: the 1 to 4 of --scale must follow the table in
// parseCommandLine.
std::string usage() {
  return "usage: zumbo [--level N] [--record FILE] [--events OUT] [--resources DIR] "
         "[--documents DIR]\n"
         "       zumbo --replay FILE [--headless] [--events OUT] [--screenshot FILE] ...\n"
         "       zumbo [--level N] --screenshot FILE [--ticks N] [--scale N] ...\n"
         "\n"
         "  --level N          start level N directly, without menus\n"
         "  --record FILE      write what you play to a replay file\n"
         "  --replay FILE      play a replay file (from a fresh store unless --documents)\n"
         "  --headless         with --replay: no window and no sound, as fast as possible\n"
         "  --events OUT       write the event log, one JSON object a line ('-': standard "
         "output)\n"
         "  --screenshot FILE  run offscreen and write the screen as PNG: after --ticks N "
         "ticks\n"
         "                     (1 by default), or at the end of a replay\n"
         "  --scale N          with --screenshot: N pixels a point (1 to 4; 2 and more: -hd)\n"
         "  --resources DIR    read the game's files from DIR\n"
         "  --documents DIR    keep progress and settings in DIR\n"
         "  --version          print the game's version\n"
         "  --help             print this text\n";
}

}  // namespace zumbo
