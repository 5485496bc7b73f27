#pragma once

#include <string>

#include "game/fonts.h"
#include "engine/display/display.h"

namespace zumbo {

/// A new group, put nowhere, holding `text` in the display font in white at (x, y) over, when
/// asked, a black shadow at (x + 3, y + 2) and a black outline at the eight one-point neighbours of
/// (x, y). `align` says whether x is the text's left edge, centre or right edge; a box wraps it.
engine::GroupPtr displayText(engine::Display& display, const std::string& text, double x, double y,
                             double size, bool outline = false, bool shadow = false,
                             engine::TextAlign align = engine::TextAlign::Center,
                             double boxWidth = 0, double boxHeight = 0);

}  // namespace zumbo
