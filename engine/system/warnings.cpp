/*
 * Prints by explicit length, since a string_view may lack a terminating null.
 */
#include "engine/system/warnings.h"

#include <cstdio>

namespace engine::warnings {

void warn(std::string_view message) {
  std::fprintf(stderr, "warning: %.*s\n", static_cast<int>(message.size()), message.data());
}

}  // namespace engine::warnings
