/*
 * Turns brace-delimited level file texts into points, sizes, rectangles and colours. Each parser
 * runs a FormCursor over the text, which eats it from the front, and accepts the result only if
 * nothing is left over. Colours go through the rectangle parser.
 */
#include "loader/ts_text_forms.h"

#include "engine/system/number_reading.h"

namespace loader {

namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Reads the forms "{a, b}" and "{{a, b}, {c, d}}" left to right.
class FormCursor {
 public:
  explicit FormCursor(std::string_view text) : m_rest(trim(text)) {}

  // Skips blanks before looking. On a mismatch the character stays, but the blanks are gone.
  bool consume(char c) {
    while (!m_rest.empty() && isBlank(m_rest.front())) m_rest.remove_prefix(1);
    if (m_rest.empty() || m_rest.front() != c) return false;
    m_rest.remove_prefix(1);
    return true;
  }

  // Leaves the delimiter for the next consume(): from "12, 5}" it reads "12" and leaves ", 5}".
  std::optional<double> number() {
    std::size_t end = m_rest.find_first_of(",}");
    if (end == std::string_view::npos) return std::nullopt;
    auto value = engine::readNumber(m_rest.substr(0, end));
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
    // Written only once the whole pair has been read, so a failed pair leaves both outputs
    // untouched.
    a = *first;
    b = *second;
    return true;
  }

  // Needs no blank skipping, as the constructor has already trimmed the end of the text.
  bool atEnd() const { return m_rest.empty(); }

 private:
  std::string_view m_rest;
};

}  // namespace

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
  // The text "{{1, 0.5}, {0, 1}}" gives red 1, green 0.5, blue 0 and alpha 1.
  auto r = ts_rectFromString(text);
  if (!r) return std::nullopt;
  return engine::Color{static_cast<float>(r->origin.x), static_cast<float>(r->origin.y),
                       static_cast<float>(r->size.width), static_cast<float>(r->size.height)};
}

}  // namespace loader
