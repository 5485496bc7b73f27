#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zumbo {

/// The game's flight recorder: one JSON object a line for what happens (`tick`, `event`, then
/// the event's fields in the order given). Tests read the lines back; the program writes them
/// to a file or standard output.
class EventLog {
 public:
  /// A JSON text written as it is (arrays and objects such as a scene's buttons).
  struct Raw {
    std::string json;
  };
  using Value = std::variant<long long, double, bool, std::string, Raw>;
  struct Field {
    std::string_view key;
    Value value;
  };

  /// `tick` tells the current tick; `sink` receives each finished line (without its line end).
  EventLog(std::function<long long()> tick, std::function<void(const std::string&)> sink = {});

  /// Writes one event with its fields.
  void write(std::string_view event, std::initializer_list<Field> fields = {});
  /// Every line written so far, oldest first (none once `keepNoLines` was called).
  const std::vector<std::string>& lines() const { return m_lines; }
  /// From now on lines only go to the sink: a log written out over a long session holds
  /// nothing of it in memory.
  void keepNoLines() {
    m_keepLines = false;
    m_lines.clear();
    m_lines.shrink_to_fit();
  }
  /// The lines whose event is `event`.
  std::vector<std::string> linesOf(std::string_view event) const;

  /// `text` as a JSON string, quoted; bytes that are not UTF-8 become U+FFFD.
  static std::string quote(std::string_view text);
  /// `n` in its shortest exact form; null when it is not finite.
  static std::string number(double n);

 private:
  std::function<long long()> m_tick;
  std::function<void(const std::string&)> m_sink;
  std::vector<std::string> m_lines;
  bool m_keepLines = true;
};

}  // namespace zumbo
