#pragma once

#include <optional>
#include <string_view>

#include "engine/display/geometry.h"

namespace loader {

/// A size {width, height} from a level file.
struct Size {
  double width = 0;
  double height = 0;
};

/// A rectangle {origin {x, y}, size {width, height}} from a level file.
struct Rect {
  engine::Point origin;
  Size size;
};

/// Parses "{x, y}"; nothing when the text is not of that form.
std::optional<engine::Point> ts_pointFromString(std::string_view text);
/// Parses "{w, h}"; nothing when the text is not of that form.
std::optional<Size> ts_sizeFromString(std::string_view text);
/// Parses "{{x, y}, {w, h}}"; nothing when the text is not of that form.
std::optional<Rect> ts_rectFromString(std::string_view text);
/// A colour written as a rect text: red, green, blue, alpha, each 0..1.
std::optional<engine::Color> ts_colorFromString(std::string_view text);

}  // namespace loader
