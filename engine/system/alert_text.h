#pragma once

#include <string>

namespace engine {

/// The text shown inside a desktop message box: the alert's title, a blank line, then its message.
/// A desktop window manager may cut a long title short or not draw it at all, and some alerts put
/// their question in the title, so the box repeats it where it is always read.
std::string alertBoxText(const std::string& title, const std::string& message);

}  // namespace engine
