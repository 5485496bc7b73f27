#pragma once

#include <string>

namespace engine {

/// True when the file is a PNG whose chunks run whole from its signature to its end chunk
/// (IHDR first, every length inside the file, IEND last): a file cut short, overwritten or
/// zeroed fails. It reads only the chunks' headers, so it costs a few reads of any image.
bool isWholePng(const std::string& path);

}  // namespace engine
