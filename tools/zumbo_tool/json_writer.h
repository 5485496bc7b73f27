#pragma once

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

namespace zumbo_tool::json {

/// Writes JSON with two-space indentation; callers add members in the order they want.
class Writer {
 public:
  const std::string& text() const { return m_out; }

  /// A number in its shortest exact form; null when it is not finite.
  void number(double n) {
    if (!std::isfinite(n)) {
      m_out += "null";
      return;
    }
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
    m_out.append(buffer, result.ptr);
  }

  /// A string; bytes that are not UTF-8 become U+FFFD, so the output always parses.
  void text(std::string_view s) {
    m_out += '"';
    for (std::size_t at = 0; at < s.size();) {
      if (static_cast<unsigned char>(s[at]) < 0x80) {
        escaped(s[at++]);
      } else if (std::size_t n = utf8SequenceLength(s, at)) {
        m_out.append(s.substr(at, n));
        at += n;
      } else {
        m_out += "\\ufffd";
        ++at;
      }
    }
    m_out += '"';
  }

  void boolean(bool b) { m_out += b ? "true" : "false"; }

  /// An object whose `count` members `write` adds, each starting with member().
  template <class Write>
  void object(std::size_t count, Write write) {
    nested('{', '}', count, write);
  }

  /// An array whose `count` items `write` adds.
  template <class Write>
  void array(std::size_t count, Write write) {
    nested('[', ']', count, write);
  }

  void member(std::string_view key) {
    text(key);
    m_out += ": ";
  }

 private:
  template <class Write>
  void nested(char open, char close, std::size_t count, Write write) {
    m_out += open;
    if (count == 0) {
      m_out += close;
      return;
    }
    ++m_depth;
    for (std::size_t i = 0; i < count; ++i) {
      m_out += i ? ",\n" : "\n";
      m_out.append(2 * m_depth, ' ');
      write(i);
    }
    --m_depth;
    m_out += '\n';
    m_out.append(2 * m_depth, ' ');
    m_out += close;
  }

  // The length of the well-formed multi-byte sequence at `at` (no overlong forms, surrogates or
  // code points past U+10FFFF), or 0.
  static std::size_t utf8SequenceLength(std::string_view s, std::size_t at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[at + i]); };
    unsigned char lead = byte(0);
    std::size_t n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (n == 0 || lead > 0xF4 || s.size() - at < n) return 0;
    for (std::size_t i = 1; i < n; ++i)
      if ((byte(i) & 0xC0) != 0x80) return 0;
    unsigned char second = byte(1);
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
        (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F))
      return 0;
    return n;
  }

  void escaped(char c) {
    if (c == '"' || c == '\\') {
      m_out += '\\';
      m_out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned char>(c));
      m_out += buffer;
    } else {
      m_out += c;
    }
  }

  std::string m_out;
  std::size_t m_depth = 0;
};

}  // namespace zumbo_tool::json
