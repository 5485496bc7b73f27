#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The standard reading of a text as a number: decimal with optional sign, fraction and
/// exponent, or hexadecimal ("0x1F", also with a fraction and a binary exponent), spaces around
/// it allowed. Nothing for any other text ("inf", "nan", "1e") and for a number beyond a
/// double. Level files and saved tables both read their numbers with it.
std::optional<double> readNumber(std::string_view text);

}  // namespace engine
