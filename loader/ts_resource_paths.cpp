/*
 * Checks a resource path before touching the directory, so a refused path gives false just as a
 * missing file does, but leaves a trace.
 */
#include "loader/ts_resource_paths.h"

#include <string>

#include "engine/system/print_debug.h"

namespace loader {

bool ts_fileExists(const engine::Directory& resources, std::string_view path) {
  if (!engine::isSafeRelativePath(path)) {
    engine::print_debug::print_d("refused a path that leaves the resource directory: " +
                                 std::string(path));
    return false;
  }
  return resources.exists(std::string(path));
}

}  // namespace loader
