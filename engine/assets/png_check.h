#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

/// True when the file is a PNG whose chunks run whole from its signature to its end chunk
/// (IHDR first, every length inside the file, IEND last): a file cut short, overwritten or
/// zeroed fails. It reads only the chunks' headers, so it costs a few reads of any image.
bool isWholePng(const std::string& path);

/// Width and height from a PNG's signature and header chunk; none for any other file, or for a
/// size past 65536 pixels.
std::optional<std::pair<int, int>> pngSize(const std::string& path);

}  // namespace engine
