#pragma once

#include <memory>
#include <string_view>

#include "engine/display/display.h"

namespace zumbo {

/// An image the level makes itself (layers, strips, spring plates) from the game's images
/// folder, `width` × `height` points, centred at (0, 0) of `parent`; null (traced) when missing.
std::shared_ptr<engine::Image> newLevelImage(engine::Display& display, engine::Group* parent,
                                             std::string_view file, double width, double height);

}  // namespace zumbo
