#pragma once

#include <memory>
#include <string>

#include "engine/display/display.h"

namespace engine {

/// What an anchored text is made from.
struct AnchoredTextSpec {
  std::string text;
  double x = 0;  ///< the left edge, centre or right edge, by `align`
  double y = 0;  ///< the vertical centre
  std::string font = FontLibrary::kSystem;
  double size = 12;
  Color color{1, 1, 1, 1};  ///< always opaque
  TextAlign align = TextAlign::Center;
  Group* parent = nullptr;
  double boxWidth = 0;  ///< with a box width or height the text wraps inside the box
  double boxHeight = 0;
};

/// A text anchored by its left edge, centre or right edge at x and centred at y;
/// `setText` keeps the anchor.
std::shared_ptr<Text> newAnchoredText(Display& display, const AnchoredTextSpec& options);

}  // namespace engine
