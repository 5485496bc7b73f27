/*
 * Prints with an explicit length, because a string_view need not end in a NUL.
 */
#include "engine/system/print_debug.h"

#include <cstdio>

namespace engine::print_debug {

void print_d([[maybe_unused]] std::string_view message) {
#ifndef NDEBUG
  std::fprintf(stderr, "[debug] %.*s\n", static_cast<int>(message.size()), message.data());
#endif
}

}  // namespace engine::print_debug
