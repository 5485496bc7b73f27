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

std::string Directory::path(const std::string& name) const {
  return (fs::path(m_root) / name).string();
}

bool Directory::exists(const std::string& name) const {
  std::string full = path(name);
  auto look = [&full] {
    std::error_code ec;
    return fs::is_regular_file(full, ec);
  };
  return m_memo ? m_memo->isFile(full, look) : look();
}

std::optional<std::vector<std::string>> Directory::readLines(const std::string& name) const {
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
  if (path.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

namespace {

std::optional<std::string> flagValue(const std::vector<std::string>& args,
                                     const std::string& flag) {
  for (std::size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == flag) return args[i + 1];
  return std::nullopt;
}

std::optional<std::string> envValue(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  return std::string(value);
}

std::string defaultResources() {
  char* base = SDL_GetBasePath();
  fs::path program = base ? fs::path(base) : fs::current_path();
  SDL_free(base);
  for (fs::path candidate : {program / "assets", program / ".." / "share" / "zumbo" / "assets"}) {
    std::error_code ec;
    if (fs::is_directory(candidate, ec)) return fs::weakly_canonical(candidate).string();
  }
  return (program / "assets").string();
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
  auto resources = flagValue(args, "--resources");
  if (!resources) resources = envValue("ZUMBO_RESOURCES");
  return resources ? *resources : defaultResources();
}

DirectoryChoice chooseDirectories(int argc, char** argv, const std::string& organisation,
                                  const std::string& application) {
  std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
  DirectoryChoice choice;
  choice.resources = chooseResources(args);
  auto documents = flagValue(args, "--documents");
  if (!documents) documents = envValue("ZUMBO_DOCUMENTS");
  choice.documents = documents ? *documents : defaultDocuments(organisation, application);
  std::error_code ec;
  fs::create_directories(choice.documents, ec);
  return choice;
}

}  // namespace engine
