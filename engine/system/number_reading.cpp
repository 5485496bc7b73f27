#include "engine/system/number_reading.h"

#include <cstdint>

#include "engine/system/number_text.h"

namespace engine {

namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

bool isHexDigit(char c) {
  return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Digits [. digits] with 1 to 15 digits, the way level files write almost every number: the
// digits and the power of ten are exact doubles, so one division rounds correctly.
std::optional<double> shortDecimal(std::string_view s) {
  constexpr double kPowers[] = {1,   1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  std::uint64_t digits = 0;
  int count = 0, fraction = -1;
  for (char c : s) {
    if (c == '.' && fraction < 0) {
      fraction = 0;
      continue;
    }
    if (!isDigit(c) || ++count > 15) return std::nullopt;
    digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    if (fraction >= 0) ++fraction;
  }
  if (count == 0) return std::nullopt;
  return static_cast<double>(digits) / kPowers[fraction < 0 ? 0 : fraction];
}

std::optional<double> anyForm(std::string_view s) {
  bool hex = s.size() > 1 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X');
  if (hex) s.remove_prefix(2);
  // from_chars also reads "inf" and "nan", and a sign of its own: none of them belong here.
  if (s.empty() || !(isHexDigit(s.front()) || s.front() == '.')) return std::nullopt;
  return readDouble(s, hex);
}

}  // namespace

std::optional<double> readNumber(std::string_view text) {
  text = trimmed(text);
  bool negative = !text.empty() && text.front() == '-';
  if (negative || (!text.empty() && text.front() == '+')) text.remove_prefix(1);
  std::optional<double> value = shortDecimal(text);
  if (!value) value = anyForm(text);
  if (value && negative) *value = -*value;
  return value;
}

}  // namespace engine
