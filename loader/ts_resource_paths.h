#pragma once

#include <string_view>

#include "engine/system/directories.h"

namespace loader {

/// True when `path` stays inside the directory it is relative to: not absolute, no ".."
/// segment, no backslash, no NUL. Names from level files and configuration pass through this.
bool ts_isSafeResourcePath(std::string_view path);

/// True when a file of that relative path exists in the resource directory; an unsafe path
/// is refused with a debug trace.
bool ts_fileExists(const engine::Directory& resources, std::string_view path);

}  // namespace loader
