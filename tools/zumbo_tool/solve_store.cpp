#include "solve_store.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/levels.h"
#include "persistence/database.h"

namespace zumbo_tool::solve {

namespace fs = std::filesystem;

namespace {

// The files of a store made new in `folder`, as a game makes its store for a new player.
std::vector<std::pair<std::string, std::string>> newPlayerFiles(const std::string& folder) {
  zumbo::Database store(folder, zumbo::levels::count(), 0);
  store.writeWithoutSyncs();
  store.create();
  std::vector<std::pair<std::string, std::string>> files;
  for (const char* name : {zumbo::Database::kLevelsFile, zumbo::Database::kOptionsFile}) {
    std::ifstream in(fs::path(folder) / name, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    if (in) files.emplace_back(name, content.str());
  }
  return files;
}

}  // namespace

ScratchStores::ScratchStores(std::string scratch) : m_scratch(std::move(scratch)) {
  if (m_scratch.empty()) return;
  std::string folder = make();
  if (!folder.empty()) m_newPlayer = newPlayerFiles(folder);
  std::error_code ec;
  fs::remove_all(folder, ec);
}

std::string ScratchStores::make() {
  if (m_scratch.empty()) return "";
  std::string path;
  {
    std::lock_guard lock(m_mutex);
    path = m_scratch + "/" + std::to_string(m_made++);
  }
  std::error_code ec;
  if (!fs::create_directory(path, ec)) return "";
  for (const auto& [name, content] : m_newPlayer)
    std::ofstream(fs::path(path) / name, std::ios::binary) << content;
  return path;
}

}  // namespace zumbo_tool::solve
