#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Numbers to text and back exactly as the standard's <charconv> writes and reads doubles.
/// Where the standard library has no floating-point <charconv> (the browser build's), the
/// `charconv_fallback` forms stand in, which give the same texts and values.

/// The shortest text that reads back as `value` (std::to_chars without a format).
std::string shortestText(double value);
/// `value` in %g style with `precision` significant digits (std::chars_format::general).
std::string generalText(double value, int precision);
/// The whole text as a double (std::from_chars, general form; `hex` is the hexadecimal form
/// without "0x"); nothing when the text is not one number or is beyond a double.
std::optional<double> readDouble(std::string_view text, bool hex = false);

namespace charconv_fallback {
std::string shortestText(double value);
std::string generalText(double value, int precision);
std::optional<double> readDouble(std::string_view text, bool hex);
}  // namespace charconv_fallback

}  // namespace engine
