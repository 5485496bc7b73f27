#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/system/directories.h"
#include "loader/tessaro_settings.h"

namespace zumbo {

/// The SHA-256 of `bytes` as 64 lower-case hexadecimal digits.
std::string sha256Hex(std::string_view bytes);
/// The SHA-256 of a whole file; none when it cannot be read.
std::optional<std::string> fileSha256Hex(const std::string& path);

/// The level file of level `n` where the loader would find it with `config` in `resources`;
/// none for a level outside the table or without a file.
std::optional<std::string> levelFilePath(const engine::Directory& resources,
                                         const loader::TessaroSettings& config, int n);

}  // namespace zumbo
