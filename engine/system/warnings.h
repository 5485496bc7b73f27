#pragma once

#include <string_view>

namespace engine::warnings {

/// What a player or a packager must hear of (a save that failed, a file that is missing or
/// damaged, no display): one line "warning: ..." to standard error, in every build. The debug
/// trace (print_debug) is for the detail behind it.
void warn(std::string_view message);

}  // namespace engine::warnings
