#include "loader/ts_resource_paths.h"

#include <string>

#include "engine/system/print_debug.h"

namespace loader {

bool ts_isSafeResourcePath(std::string_view path) {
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

bool ts_fileExists(const engine::Directory& resources, std::string_view path) {
  if (!ts_isSafeResourcePath(path)) {
    engine::print_debug::print_d("refused a path that leaves the resource directory: " +
                                 std::string(path));
    return false;
  }
  return resources.exists(std::string(path));
}

}  // namespace loader
