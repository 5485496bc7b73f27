#pragma once

#include "commands.h"

namespace zumbo_tool {

/// contact-sheet OUT.png [--resources DIR]: every image of DIR/images, standard and "-hd",
/// on one labelled page for review. Without DIR, the game's resources: ZUMBO_RESOURCES, else
/// the built assets beside the program.
int contactSheet(const Args& args);

}  // namespace zumbo_tool
