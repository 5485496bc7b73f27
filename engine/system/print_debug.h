#pragma once

#include <string_view>

namespace engine::print_debug {

/// The debug trace: one line to standard error in debug builds, nothing in release builds.
void print_d(std::string_view message);

}  // namespace engine::print_debug
