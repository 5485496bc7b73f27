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

  void text(std::string_view s) {
    m_out += '"';
    for (char c : s) escaped(c);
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
