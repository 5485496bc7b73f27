/*
 * Turns doubles into text and text into doubles, either through <charconv> or through snprintf and
 * strtod. The preprocessor picks which body the three outer functions get, while the fallback
 * functions are compiled either way and can be compared with the others. For the shortest text the
 * fallback prints with rising precision, splits the result into digits and exponent, lays these
 * out in two forms and keeps the shorter. Its reading checks the grammar first, because strtod
 * accepts more than is wanted.
 */
#include "engine/system/number_text.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {

#if defined(__cpp_lib_to_chars)

std::string shortestText(double value) {
  // The longest shortest form, such as "-2.2250738585072014e-308", has 24 characters, so 32 are
  // enough.
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string generalText(double value, int precision) {
  char buffer[64];
  auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
  return std::string(buffer, result.ptr);
}

std::optional<double> readDouble(std::string_view text, bool hex) {
  double value = 0;
  auto format = hex ? std::chars_format::hex : std::chars_format::general;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, format);
  // from_chars stops at the first character it cannot use, so "12abc" gives 12 without an error;
  // comparing the end refuses it.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

#else

std::string shortestText(double value) {
  return charconv_fallback::shortestText(value);
}

std::string generalText(double value, int precision) {
  return charconv_fallback::generalText(value, precision);
}

std::optional<double> readDouble(std::string_view text, bool hex) {
  return charconv_fallback::readDouble(text, hex);
}

#endif

namespace charconv_fallback {

namespace {

std::string printed(const char* format, int precision, double value) {
  // The first call only measures; `precision` fills the `*` of the format.
  int n = std::snprintf(nullptr, 0, format, precision, value);
  if (n <= 0) return "";
  std::string text(static_cast<std::size_t>(n) + 1, '\0');  // %.0f of a large double is long
  std::snprintf(text.data(), text.size(), format, precision, value);
  text.pop_back();
  return text;
}

// The exponent of a "%e" text ("1.25e-07" gives -7) and its digits without the point ("125").
struct Scientific {
  std::string digits;
  int exponent = 0;
};

// Expects the "%e" text of a finite, non-negative number: without an 'e' the loop would run past
// the end.
Scientific scientific(const std::string& e) {
  Scientific s;
  std::size_t mark = e.find('e');
  for (std::size_t i = 0; i < mark; ++i)
    if (e[i] >= '0' && e[i] <= '9') s.digits += e[i];
  s.exponent = std::atoi(e.c_str() + mark + 1);
  while (s.digits.size() > 1 && s.digits.back() == '0') s.digits.pop_back();
  return s;
}

// A whole number in the fixed form is written with every digit of the double, as %.0f does.
std::string fixedForm(const Scientific& s, double magnitude) {
  // With digits "125", exponent -3 gives "0.00125" and exponent 1 gives "12.5".
  int count = static_cast<int>(s.digits.size());
  // Built by appending: GCC 12 mistakes "0." + std::string(...) for an overlapping copy.
  if (s.exponent < 0) {
    std::string text = "0.";
    text.append(static_cast<std::size_t>(-s.exponent - 1), '0');
    return text.append(s.digits);
  }
  // No digit is left for a fraction. 2^60 has the shortest digits 1152921504606847 and exponent
  // 18, but is written 1152921504606846976, not padded with zeros.
  if (s.exponent + 1 >= count) return printed("%.*f", 0, magnitude);
  std::string text = s.digits.substr(0, static_cast<std::size_t>(s.exponent + 1));
  return text.append(".").append(s.digits, static_cast<std::size_t>(s.exponent + 1));
}

std::string scientificForm(const Scientific& s) {
  std::string text = s.digits.substr(0, 1);
  if (s.digits.size() > 1) text.append(".").append(s.digits, 1);
  int magnitude = std::abs(s.exponent);
  text.append(s.exponent < 0 ? "e-" : "e+");
  // The exponent has at least two digits: "5e-07", but "1e+300".
  if (magnitude < 10) text.append("0");
  return text.append(std::to_string(magnitude));
}

bool isDigitOf(char c, bool hex) {
  if (c >= '0' && c <= '9') return true;
  return hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
}

// The forms <charconv> reads: digits with at most one point (a digit at least), then an
// optional exponent with its sign and digits; a leading '-' only. Infinity and NaN are words.
bool isNumberText(std::string_view t, bool hex) {
  if (!t.empty() && t.front() == '-') t.remove_prefix(1);
  std::size_t at = 0, digits = 0;
  bool point = false;
  for (; at < t.size(); ++at) {
    if (t[at] == '.' && !point) point = true;
    else if (isDigitOf(t[at], hex)) ++digits;
    else break;
  }
  // Refuses an empty text, "-" and "." alone.
  if (digits == 0) return false;
  if (at == t.size()) return true;
  // In hexadecimal 'e' is a digit, so 'p' marks the exponent. Taking 32 from a lower-case ASCII
  // letter gives its capital.
  char mark = hex ? 'p' : 'e';
  if (t[at] != mark && t[at] != mark - 32) return false;
  if (++at < t.size() && (t[at] == '+' || t[at] == '-')) ++at;
  // A mark needs digits after it: "1e" and "1e+" are refused.
  if (at == t.size()) return false;
  for (; at < t.size(); ++at)
    if (t[at] < '0' || t[at] > '9') return false;
  return true;
}

// Matches the words in any letter case. They cannot clash with hexadecimal digits, as 'n' is not
// one.
std::optional<double> namedValue(std::string_view t) {
  bool negative = !t.empty() && t.front() == '-';
  if (negative) t.remove_prefix(1);
  std::string lower;
  for (char c : t) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  if (lower == "inf" || lower == "infinity") return negative ? -HUGE_VAL : HUGE_VAL;
  if (lower == "nan") return negative ? -std::nan("") : std::nan("");
  return std::nullopt;
}

}  // namespace

std::string shortestText(double value) {
  // Comparing with zero tells nothing about the sign of a NaN or of -0, so signbit is asked.
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  double magnitude = std::fabs(value);
  // The fewest significant digits that read back as the same double.
  std::string e;
  // `precision` counts the digits after the point, so the tries go from 1 to 17 significant
  // digits. Seventeen identify any double, so the last try succeeds at the latest.
  for (int precision = 0; precision < 17; ++precision) {
    e = printed("%.*e", precision, magnitude);
    if (std::strtod(e.c_str(), nullptr) == magnitude) break;
  }
  Scientific s = scientific(e);
  // 10000 ties with "1e+04" at five characters and stays fixed; 100000 is longer than "1e+05" and
  // becomes scientific.
  std::string fixed = fixedForm(s, magnitude), sci = scientificForm(s);
  std::string text = value < 0 ? "-" : "";
  return text.append(sci.size() < fixed.size() ? sci : fixed);  // a tie goes to the fixed form
}

std::string generalText(double value, int precision) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  return printed("%.*g", precision, value);
}

std::optional<double> readDouble(std::string_view text, bool hex) {
  if (auto named = namedValue(text)) return named;
  if (!isNumberText(text, hex)) return std::nullopt;
  // strtod needs a terminating null, which a string_view does not promise.
  std::string copy(text);
  // The check above guarantees a digit, so front() exists. The prefix goes after the sign: "-1f"
  // becomes "-0x1f", which is -31.
  if (hex) copy.insert(copy.front() == '-' ? 1 : 0, "0x");
  // strtod sets errno on a range error but does not clear it on success.
  errno = 0;
  double value = std::strtod(copy.c_str(), nullptr);
  // ERANGE can also report a result too close to zero; only overflow is refused here.
  if (errno == ERANGE && std::isinf(value)) return std::nullopt;
  return value;
}

}  // namespace charconv_fallback

}  // namespace engine
