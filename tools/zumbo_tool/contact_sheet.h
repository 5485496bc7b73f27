#pragma once

#include "commands.h"

namespace zumbo_tool {

/// contact-sheet OUT.png [--resources DIR]: every image of DIR/images, standard and "-hd",
/// on one labelled page for review. DIR is ZUMBO_RESOURCES or ./assets when not given.
int contactSheet(const Args& args);

}  // namespace zumbo_tool
