#pragma once

#include <string_view>

#include "engine/system/directories.h"

namespace loader {

/// True when a file of that relative path exists in the resource directory; a path that would
/// leave it is refused with a debug trace.
bool ts_fileExists(const engine::Directory& resources, std::string_view path);

}  // namespace loader
