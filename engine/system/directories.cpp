/*
 * Resolves relative file names against a root folder and picks the program's resource and document
 * folders at startup. Both choices ask the command line first, then the environment, then a
 * default. For resources the default is a search through several places; for documents it is SDL's
 * preference path, or the working directory when SDL has none. The documents folder is created if
 * needed, the resources folder is not.
 */
#include "engine/system/directories.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/system/print_debug.h"
#include "engine/system/resource_memo.h"
#include "engine/system/warnings.h"

namespace engine {

namespace fs = std::filesystem;

// An absolute name would replace the root instead of being joined to it, so callers pass relative
// names.
std::string Directory::path(const std::string& name) const {
  return (fs::path(m_root) / name).string();
}

bool Directory::exists(const std::string& name) const {
  std::string full = path(name);
  // The error code keeps a failed lookup from throwing; it counts as no file. A folder of that
  // name does not count either.
  auto look = [&full] {
    std::error_code ec;
    return fs::is_regular_file(full, ec);
  };
  return m_memo ? m_memo->isFile(full, look) : look();
}

std::optional<std::vector<std::string>> Directory::readLines(const std::string& name) const {
  // Binary mode leaves line ends as stored, so the '\r' of a "\r\n" file is taken off by hand on
  // every platform. A final line end adds no empty line.
  std::ifstream in(path(name), std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
}

bool isSafeRelativePath(std::string_view path) {
  if (!path.empty() && path.front() == '/') return false;
  // The length is given because the NUL would otherwise end the literal and go unsearched.
  if (path.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    // Only a whole segment counts: "a/../b" is refused, "a..b" passes. An empty path passes too.
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

namespace {

std::optional<std::string> flagValue(const std::vector<std::string>& args,
                                     const std::string& flag) {
  // Stops one short of the end, so a flag given last, without a value, counts as absent. The first
  // of repeated flags wins.
  for (std::size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == flag) return args[i + 1];
  return std::nullopt;
}

std::optional<std::string> envValue(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to nothing counts as unset.
  if (!value || !*value) return std::nullopt;
  return std::string(value);
}

// Beside the program, then as installed (the build knows its install folders): the same way up
// from the program, then the install's own folder. The first that is a directory, else the first.
std::vector<std::string> defaultResourcePlaces() {
  char* base = SDL_GetBasePath();
  fs::path program = base ? fs::path(base) : fs::current_path();
  SDL_free(base);
  return {(program / "assets").string(),
          fs::weakly_canonical(program / ENGINE_ASSETS_FROM_PROGRAM).string(),
          ENGINE_INSTALLED_ASSETS};
}

void chooseResourcesInto(const std::vector<std::string>& args, DirectoryChoice& choice) {
  if (auto flag = flagValue(args, "--resources")) {
    choice.resources = *flag;
    choice.resourcesNamedBy = "--resources";
  } else if (auto env = envValue("ZUMBO_RESOURCES")) {
    choice.resources = *env;
    choice.resourcesNamedBy = "ZUMBO_RESOURCES";
  }
  // A named folder is taken as given, even when it does not exist; the defaults are not tried in
  // its place.
  if (!choice.resourcesNamedBy.empty()) {
    choice.resourcesLookedIn = {choice.resources};
    return;
  }
  choice.resourcesLookedIn = defaultResourcePlaces();
  // Stays the answer when none of the places is a directory.
  choice.resources = choice.resourcesLookedIn.front();
  for (const std::string& place : choice.resourcesLookedIn) {
    std::error_code ec;
    if (!fs::is_directory(place, ec)) continue;
    choice.resources = fs::weakly_canonical(place).string();
    return;
  }
}

std::string defaultDocuments(const std::string& organisation, const std::string& application) {
  char* pref = SDL_GetPrefPath(organisation.c_str(), application.c_str());
  if (!pref) {
    warnings::warn("no folder for saved progress; it goes to the working directory");
    return fs::current_path().string();
  }
  std::string path = pref;
  SDL_free(pref);
  return path;
}

}  // namespace

std::string chooseResources(const std::vector<std::string>& args) {
  DirectoryChoice choice;
  chooseResourcesInto(args, choice);
  return choice.resources;
}

DirectoryChoice chooseDirectories(int argc, char** argv, const std::string& organisation,
                                  const std::string& application) {
  // Skips the program's name; with argc 0 the list is empty.
  std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
  DirectoryChoice choice;
  chooseResourcesInto(args, choice);
  auto documents = flagValue(args, "--documents");
  if (!documents) documents = envValue("ZUMBO_DOCUMENTS");
  choice.documentsByDefault = !documents;
  choice.documents = documents ? *documents : defaultDocuments(organisation, application);
  std::error_code ec;
  fs::create_directories(choice.documents, ec);
  return choice;
}

}  // namespace engine
