/*
 * Turns a logged `scene` line back into a SceneShown without a JSON library. A Reader walks the
 * line with a single position; parseScene checks the kind of event, takes the scene's name and
 * passes the same reader to readButton for each object in the `buttons` array. The position only
 * moves forward, so keys must come in the order they are asked for. A missing piece gives an empty
 * optional, so callers do not get a half-read scene.
 */
#include "scene_buttons.h"

#include <cstdlib>

#include "game/event_log.h"

namespace zumbo {

namespace {

// A reader over one line of the event log, for the few JSON forms a `scene` event uses.
class Reader {
 public:
  explicit Reader(const std::string& text) : m_text(text) {}

  /// Moves past the next `"key": `; false when there is none.
  bool seek(const std::string& key) {
    auto at = m_text.find("\"" + key + "\": ", m_pos);
    if (at == std::string::npos) return false;
    // The 4 counts two quotes, the colon and the space: for `x` the position moves 5 characters
    // and stands on the value.
    m_pos = at + key.size() + 4;
    return true;
  }
  bool skip(char c) {
    while (m_pos < m_text.size() && m_text[m_pos] == ' ') ++m_pos;
    if (m_pos >= m_text.size() || m_text[m_pos] != c) return false;
    ++m_pos;
    return true;
  }
  // A line that ends before the closing quote gives none, not the part read so far.
  std::optional<std::string> string() {
    if (!skip('"')) return std::nullopt;
    std::string out;
    while (m_pos < m_text.size()) {
      char c = m_text[m_pos++];
      if (c == '"') return out;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (m_pos >= m_text.size()) break;
      char e = m_text[m_pos++];
      if (e == 'n')
        out += '\n';
      else if (e == 't')
        out += '\t';
      else if (e == 'u')
        return std::nullopt;  // no button name needs one
      else
        out += e;
    }
    return std::nullopt;
  }
  // strtod stops at the first character that cannot belong to the number, so in `480, ` it reads
  // 480 and leaves the position on the comma.
  std::optional<double> number() {
    const char* start = m_text.c_str() + m_pos;
    char* end = nullptr;
    double value = std::strtod(start, &end);
    if (end == start) return std::nullopt;
    m_pos += static_cast<std::size_t>(end - start);
    return value;
  }

 private:
  const std::string& m_text;
  std::size_t m_pos = 0;
};

std::optional<SceneButton> readButton(Reader& in) {
  SceneButton b;
  auto name = in.seek("name") ? in.string() : std::nullopt;
  if (!name) return std::nullopt;
  b.name = *name;
  for (auto [key, field] : {std::pair{"x", &b.x}, {"y", &b.y}, {"w", &b.w}, {"h", &b.h}}) {
    auto n = in.seek(key) ? in.number() : std::nullopt;
    if (!n) return std::nullopt;
    *field = *n;
  }
  // The brace must follow the height directly, so an object with a further field is refused.
  return in.skip('}') ? std::optional(b) : std::nullopt;
}

}  // namespace

const SceneButton* SceneShown::find(const std::string& button) const {
  for (const auto& b : buttons)
    if (b.name == button) return &b;
  return nullptr;
}

std::optional<SceneShown> parseScene(const std::string& line) {
  if (line.find("\"event\": \"scene\"") == std::string::npos) return std::nullopt;
  Reader in(line);
  SceneShown shown;
  if (!in.seek("event") || !in.string()) return std::nullopt;
  auto name = in.seek("name") ? in.string() : std::nullopt;
  if (!name || !in.seek("buttons") || !in.skip('[')) return std::nullopt;
  shown.name = *name;
  // An empty list has to return here, because the loop below demands an opening brace on its first
  // pass.
  if (in.skip(']')) return shown;
  do {
    if (!in.skip('{')) return std::nullopt;
    auto button = readButton(in);
    if (!button) return std::nullopt;
    shown.buttons.push_back(*button);
  } while (in.skip(','));
  if (!in.skip(']')) return std::nullopt;
  return shown;
}

std::optional<SceneShown> lastScene(const EventLog& log) {
  auto scenes = log.linesOf("scene");
  if (scenes.empty()) return std::nullopt;
  return parseScene(scenes.back());
}

}  // namespace zumbo
