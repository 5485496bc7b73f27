// level-check: the checks of level_check.h for levels of the table, as tools/levels/generate
// runs them after writing the files.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "game/levels.h"
#include "commands.h"
#include "engine/system/directories.h"
#include "level_check.h"

namespace zumbo_tool {

namespace {

constexpr const char* kUsage =
    "usage: zumbo-tool level-check [N ...] [--resources DIR]\n"
    "  checks levels N of the level table (default: every level) in the game's resources\n";

struct CheckRequest {
  std::vector<int> levels;
  std::string resources;  ///< given, or where the game looks
};

// Strtol stops at the first character it cannot use, so "3x" leaves `end` on the x and is refused.
// A number too large for a long comes back as the largest or smallest long, which the range test
// turns away.
std::optional<int> levelNumber(const std::string& text) {
  char* end = nullptr;
  long n = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end || n < 1 || n > zumbo::levels::count()) return std::nullopt;
  return static_cast<int>(n);
}

std::optional<CheckRequest> parse(const Args& args) {
  CheckRequest request;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--resources" && i + 1 < args.size()) {
      // Only steps over the folder name, which chooseResources reads from the same arguments after
      // the loop. A closing `--resources` with no value falls through to levelNumber, fails there
      // and brings up the usage text.
      ++i;
    } else if (auto n = levelNumber(args[i])) {
      request.levels.push_back(*n);
    } else {
      return std::nullopt;
    }
  }
  if (request.levels.empty())
    for (int n = 1; n <= zumbo::levels::count(); ++n) request.levels.push_back(n);
  request.resources = engine::chooseResources(args);
  return request;
}

}  // namespace

int runLevelCheck(const Args& args) {
  auto request = parse(args);
  if (!request) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  engine::Directory resources(request->resources);
  int faulty = 0;
  for (int n : request->levels) {
    auto faults = checkLevel(resources, n);
    // Adds one for a level with faults, however many it has: three faults in level 4 print three
    // lines but count once.
    faulty += !faults.empty();
    for (const auto& fault : faults) std::printf("level %d: %s\n", n, fault.c_str());
  }
  if (faulty == 0) std::printf("%zu levels checked, no faults\n", request->levels.size());
  // The exit status is 0 without faults and 1 with them, while 2 is kept for bad arguments.
  return faulty == 0 ? 0 : 1;
}

}  // namespace zumbo_tool
