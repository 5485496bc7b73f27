#pragma once

#include <optional>
#include <string>

#include "solve_trial.h"

namespace zumbo_tool::solve {

/// A node as bytes, for a try played in another process to send back. Only this program's
/// copies read them: the layout is this build's own.
std::string nodeBytes(const Node& node);
/// The node of `nodeBytes`; none for bytes that are cut short or run on.
std::optional<Node> nodeFromBytes(const std::string& bytes);

}  // namespace zumbo_tool::solve
