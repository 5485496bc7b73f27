/*
 * Writes events as JSON objects, one line each, to a sink and, when lines are kept, to memory.
 * write puts the tick and the event name first and then the fields in the order given, passing
 * names and strings through quote and numbers through number. Raw values go in unchanged, so their
 * caller must supply valid JSON without line breaks.
 */
#include "game/event_log.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/system/number_text.h"

namespace zumbo {

namespace {

// The length of the UTF-8 sequence at `at`, or 0 when the bytes there are not one.
std::size_t utf8Length(std::string_view s, std::size_t at) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char b = byte(at);
  std::size_t n = b >= 0xF0 && b <= 0xF4 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 && b < 0xE0 ? 2 : 0;
  // A sequence cut off by the end of the text is refused here, which keeps the reads below inside
  // it.
  if (n == 0 || at + n > s.size()) return 0;
  for (std::size_t i = 1; i < n; ++i)
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
  unsigned char b1 = byte(at + 1);
  // E0 9F BF would spell U+07FF, which fits in two bytes; ED A0 80 would be U+D800 and F4 90 80 80
  // would be U+110000.
  if (b == 0xE0 && b1 < 0xA0) return 0;   // overlong
  if (b == 0xED && b1 >= 0xA0) return 0;  // surrogate
  if (b == 0xF0 && b1 < 0x90) return 0;   // overlong
  if (b == 0xF4 && b1 >= 0x90) return 0;  // beyond U+10FFFF
  return n;
}

void appendEscaped(std::string& out, char c) {
  switch (c) {
    case '"':
      out += "\\\"";
      return;
    case '\\':
      out += "\\\\";
      return;
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    default:
      break;
  }
  if (static_cast<unsigned char>(c) < 0x20) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(c));
    out += buffer;
    return;
  }
  out += c;
}

std::string valueText(const EventLog::Value& value) {
  struct Visit {
    std::string operator()(long long n) const { return std::to_string(n); }
    std::string operator()(double n) const { return EventLog::number(n); }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(const std::string& s) const { return EventLog::quote(s); }
    std::string operator()(const EventLog::Raw& raw) const { return raw.json; }
  };
  return std::visit(Visit{}, value);
}

}  // namespace

EventLog::EventLog(std::function<long long()> tick, std::function<void(const std::string&)> sink)
    : m_tick(std::move(tick)), m_sink(std::move(sink)) {}

void EventLog::write(std::string_view event, std::initializer_list<Field> fields) {
  std::string line =
      "{\"tick\": " + std::to_string(m_tick ? m_tick() : 0) + ", \"event\": " + quote(event);
  for (const auto& field : fields) line += ", " + quote(field.key) + ": " + valueText(field.value);
  line += '}';
  // The sink must get the line before it is moved into m_lines, which leaves it unspecified.
  if (m_sink) m_sink(line);
  if (m_keepLines) m_lines.push_back(std::move(line));
}

// Finds only lines kept in memory. The needle repeats the spacing that write uses, so the two must
// change together, and its closing quote stops "win" from matching "window".
std::vector<std::string> EventLog::linesOf(std::string_view event) const {
  std::string needle = ", \"event\": " + quote(event);
  std::vector<std::string> found;
  for (const auto& line : m_lines) {
    auto at = line.find(needle);
    if (at != std::string::npos &&
        (line[at + needle.size()] == ',' || line[at + needle.size()] == '}'))
      found.push_back(line);
  }
  return found;
}

std::string EventLog::quote(std::string_view s) {
  std::string out = "\"";
  for (std::size_t at = 0; at < s.size();) {
    if (static_cast<unsigned char>(s[at]) < 0x80) {
      appendEscaped(out, s[at++]);
    } else if (std::size_t n = utf8Length(s, at)) {
      out.append(s.substr(at, n));
      at += n;
    } else {
      out += "\\ufffd";
      ++at;
    }
  }
  return out + '"';
}

std::string EventLog::number(double n) {
  // JSON has no form for infinity or NaN.
  if (!std::isfinite(n)) return "null";
  return engine::shortestText(n);
}

}  // namespace zumbo
