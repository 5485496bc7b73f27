#pragma once

namespace engine {

/// The suffix of an image's high-density twin: "ball.png" has "ball-hd.png".
inline constexpr const char* kHdSuffix = "-hd";

/// True when the content scale (device pixels per content point), formatted with one decimal
/// and read back, is 1.75 or more: such a screen takes the "-hd" twins of images.
bool isHighDensity(double devicePixelsPerPoint);

}  // namespace engine
