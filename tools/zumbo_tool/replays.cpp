// replays: plays replay files headless one after another in this one process, each on a fresh
// game with a store of its own, and says how each ended. A directory of replays then runs at
// the speed of its ticks: no program is started for each, and the resources each game looks
// up are looked up once for all of them.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_run.h"
#include "app/replay.h"
#include "commands.h"
#include "engine/system/directories.h"
#include "engine/system/resource_memo.h"

namespace zumbo_tool {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kUsage =
    "usage: zumbo-tool replays REPLAY|DIR ... [--resources DIR]\n"
    "  plays each replay (a directory: its .replay files, by name) headless in this process\n"
    "  and prints how its level ended; exits 1 when one could not be read or played\n";

// The replay files named, a directory's in the order of their names.
std::vector<std::string> replayFiles(const Args& args) {
  std::vector<std::string> files;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--resources") {
      ++i;
      continue;
    }
    std::error_code ec;
    if (!fs::is_directory(args[i], ec)) {
      files.push_back(args[i]);
      continue;
    }
    std::vector<std::string> inside;
    for (const auto& entry : fs::directory_iterator(args[i], ec))
      if (entry.path().extension() == ".replay") inside.push_back(entry.path().string());
    std::sort(inside.begin(), inside.end());
    files.insert(files.end(), inside.begin(), inside.end());
  }
  return files;
}

std::optional<std::string> readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// How the level ended, from its event log.
std::string ending(const std::vector<std::string>& events) {
  for (const auto& line : events) {
    if (line.find("\"event\": \"level_end\"") == std::string::npos) continue;
    bool won = line.find("\"won\": true") != std::string::npos;
    auto stars = line.find("\"stars\": ");
    std::string count = stars == std::string::npos ? "?" : line.substr(stars + 9, 1);
    return won ? "won with " + count + " stars" : "lost";
  }
  return "no level end";
}

// Plays one file; false when it could not be read or played as recorded.
bool playOne(const std::string& file, const std::string& resources,
             const std::shared_ptr<engine::ResourceMemo>& memo, long long& ticks) {
  auto text = readText(file);
  if (!text) {
    std::printf("%s: cannot be read\n", file.c_str());
    return false;
  }
  auto parsed = zumbo::parseReplay(*text);
  if (!parsed.replay) {
    std::printf("%s: not a replay (%zu bad lines)\n", file.c_str(), parsed.errors.size());
    return false;
  }
  auto start = Clock::now();
  auto played = zumbo::playReplayHeadless(*parsed.replay, resources, {}, memo);
  double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  if (!played.refused.empty()) {
    std::printf("%s: not played: %s\n", file.c_str(), played.refused.c_str());
    return false;
  }
  ticks += played.ticks;
  std::printf("%s: %s after %lld ticks (%.1f ms)", file.c_str(), ending(played.events).c_str(),
              played.ticks, ms);
  if (!played.mismatches.empty())
    std::printf("; %zu answers went to no alert", played.mismatches.size());
  std::printf("\n");
  return played.mismatches.empty();
}

}  // namespace

int runReplays(const Args& args) {
  std::vector<std::string> files = replayFiles(args);
  if (files.empty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::string resources = engine::chooseResources(args);
  auto memo = std::make_shared<engine::ResourceMemo>();
  auto start = Clock::now();
  long long ticks = 0;
  bool allPlayed = true;
  for (const std::string& file : files)
    allPlayed = playOne(file, resources, memo, ticks) && allPlayed;
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf("%zu replays, %lld ticks in %.2f s (%.0f ticks a second)\n", files.size(), ticks,
              seconds, seconds > 0 ? ticks / seconds : 0.0);
  return allPlayed ? 0 : 1;
}

}  // namespace zumbo_tool
