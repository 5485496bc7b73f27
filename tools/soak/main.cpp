// zumbo-soak: a random player plays every level of the game headless for some minutes of game
// time each, and reports the memory and the saved progress after each level.
//   zumbo-soak [--minutes M] [--seed S] [--one-round] [--resources DIR]
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "tools/soak/soak.h"

namespace {

const char* kUsage = "usage: zumbo-soak [--minutes M] [--seed S] [--one-round] [--resources DIR]\n";

bool parse(const std::vector<std::string>& args, zumbo::SoakOptions& options) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    bool hasValue = i + 1 < args.size();
    try {
      if (arg == "--minutes" && hasValue) {
        options.minutesPerLevel = std::stod(args[++i]);
      } else if (arg == "--seed" && hasValue) {
        options.seed = std::stoull(args[++i]);
      } else if (arg == "--one-round") {
        options.secondRound = false;
      } else if (arg == "--resources" && hasValue) {
        options.resources = args[++i];
      } else {
        return false;
      }
    } catch (const std::exception&) {
      return false;
    }
  }
  return options.minutesPerLevel > 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  zumbo::SoakOptions options;
  if (!parse(args, options)) {
    std::cerr << kUsage;
    return 2;
  }
  // Like the game's, the built assets beside the program unless told otherwise.
  if (options.resources.empty())
    options.resources =
        (std::filesystem::canonical("/proc/self/exe").parent_path() / "assets").string();
  zumbo::SoakReport report = zumbo::runSoak(options);
  std::cout << zumbo::describe(report);
  return report.failures.empty() ? 0 : 1;
}
