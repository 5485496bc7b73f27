#pragma once

#include <string>
#include <vector>

namespace zumbo {

/// What keeps the progress and settings saved in `documents` from loading whole, read as a
/// freshly started game would read them: both files there, a full record of every level with
/// every field a whole number, level 1 open, volumes from 0 to 1. Empty when all is sound.
std::vector<std::string> savedProgressProblems(const std::string& documents);

}  // namespace zumbo
