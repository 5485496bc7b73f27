/*
 * Numbers scratch subfolders from an atomic count, so concurrent calls get different ones.
 */
#include "solve_store.h"

#include <filesystem>

namespace zumbo_tool::solve {

std::string ScratchStores::make() {
  if (m_scratch.empty()) return "";
  std::string path = m_scratch + "/" + std::to_string(m_made++);
  std::error_code ec;
  // A folder that already exists also gives "", so old files aren't reused.
  return std::filesystem::create_directory(path, ec) ? path : "";
}

}  // namespace zumbo_tool::solve
