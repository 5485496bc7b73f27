#include "loader/ts_text_forms.h"

#include <charconv>
#include <cstdint>

namespace loader {

namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Length of the run of digits at the start of `s`.
std::size_t digitRun(std::string_view s) {
  std::size_t n = 0;
  while (n < s.size() && isDigit(s[n])) ++n;
  return n;
}

// True when `s` is exactly [sign] digits [. digits] [e [sign] digits] with a digit in the mantissa;
// this keeps out what from_chars would also take ("inf", "nan", hex).
bool isDecimal(std::string_view s) {
  std::size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
  std::size_t whole = digitRun(s.substr(i));
  i += whole;
  std::size_t fraction = 0;
  if (i < s.size() && s[i] == '.') {
    fraction = digitRun(s.substr(i + 1));
    i += 1 + fraction;
  }
  if (whole + fraction == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t exponent = digitRun(s.substr(i));
    if (exponent == 0) return false;
    i += exponent;
  }
  return i == s.size();
}

// Exactly [sign] digits [. digits] with 1 to 15 digits, the way level files write almost every
// number: the digits and the power of ten are exact doubles, so one division rounds correctly.
std::optional<double> shortDecimal(std::string_view s) {
  constexpr double kPowers[] = {1,   1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  bool negative = !s.empty() && s.front() == '-';
  if (negative || (!s.empty() && s.front() == '+')) s.remove_prefix(1);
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
  double value = static_cast<double>(digits) / kPowers[fraction < 0 ? 0 : fraction];
  return negative ? -value : value;
}

// Reads the forms "{a, b}" and "{{a, b}, {c, d}}" left to right.
class FormCursor {
 public:
  explicit FormCursor(std::string_view text) : m_rest(trim(text)) {}

  bool consume(char c) {
    while (!m_rest.empty() && isBlank(m_rest.front())) m_rest.remove_prefix(1);
    if (m_rest.empty() || m_rest.front() != c) return false;
    m_rest.remove_prefix(1);
    return true;
  }

  std::optional<double> number() {
    std::size_t end = m_rest.find_first_of(",}");
    if (end == std::string_view::npos) return std::nullopt;
    auto value = ts_numberFromString(m_rest.substr(0, end));
    m_rest.remove_prefix(end);
    return value;
  }

  // "{a, b}" into a and b.
  bool pair(double& a, double& b) {
    if (!consume('{')) return false;
    auto first = number();
    if (!first || !consume(',')) return false;
    auto second = number();
    if (!second || !consume('}')) return false;
    a = *first;
    b = *second;
    return true;
  }

  bool atEnd() const { return m_rest.empty(); }

 private:
  std::string_view m_rest;
};

}  // namespace

std::optional<double> ts_numberFromString(std::string_view text) {
  text = trim(text);
  if (auto quick = shortDecimal(text)) return quick;
  if (!isDecimal(text)) return std::nullopt;
  if (text.front() == '+') text.remove_prefix(1);
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<engine::Point> ts_pointFromString(std::string_view text) {
  FormCursor cursor(text);
  engine::Point p;
  if (!cursor.pair(p.x, p.y) || !cursor.atEnd()) return std::nullopt;
  return p;
}

std::optional<Size> ts_sizeFromString(std::string_view text) {
  FormCursor cursor(text);
  Size s;
  if (!cursor.pair(s.width, s.height) || !cursor.atEnd()) return std::nullopt;
  return s;
}

std::optional<Rect> ts_rectFromString(std::string_view text) {
  FormCursor cursor(text);
  Rect r;
  if (!cursor.consume('{') || !cursor.pair(r.origin.x, r.origin.y) || !cursor.consume(',') ||
      !cursor.pair(r.size.width, r.size.height) || !cursor.consume('}') || !cursor.atEnd())
    return std::nullopt;
  return r;
}

std::optional<engine::Color> ts_colorFromString(std::string_view text) {
  auto r = ts_rectFromString(text);
  if (!r) return std::nullopt;
  return engine::Color{static_cast<float>(r->origin.x), static_cast<float>(r->origin.y),
                       static_cast<float>(r->size.width), static_cast<float>(r->size.height)};
}

}  // namespace loader
