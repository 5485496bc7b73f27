/*
 * Turns tables into text and back, with each scalar written as "key=value~" and each field of a
 * nested map as "key:subkey=value~". Decoding splits the text at '~', sends each piece through the
 * entry readers, and stores what they accept in one growing table, so later entries win over
 * earlier ones. A piece that is refused leaves the table as it was and only adds to the stray byte
 * count.
 */
#include "persistence/table_text.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/system/number_reading.h"
#include "engine/system/number_text.h"
#include "engine/system/print_debug.h"

namespace zumbo::table_text {

namespace {

bool isNameByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '.' || c == '-';
}

bool isControl(char c) {
  // The cast matters where char is signed: bytes from 0x80 up would be negative there and count as
  // control characters, which would refuse UTF-8 texts.
  return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
}

std::optional<TableKey> readKey(std::string_view text) {
  if (auto number = engine::readNumber(text)) return *number;
  if (text.empty() || !std::all_of(text.begin(), text.end(), isNameByte)) return std::nullopt;
  return std::string(text);
}

std::optional<TableScalar> readScalar(std::string_view text) {
  // Type comes from the spelling alone, so a stored text "true" is read back as a flag.
  if (text == "true") return true;
  if (text == "false") return false;
  if (auto number = engine::readNumber(text)) return *number;
  if (std::any_of(text.begin(), text.end(), isControl)) return std::nullopt;
  return std::string(text);
}

TableValue widen(TableScalar scalar) {
  // One variant does not convert to another by itself, so the visit unpacks the value held and
  // builds the wider variant from it.
  return std::visit([](auto&& v) -> TableValue { return std::move(v); }, std::move(scalar));
}

std::string keyText(const TableKey& key) {
  if (const auto* number = std::get_if<double>(&key)) return numberText(*number);
  return std::get<std::string>(key);
}

// For scalars and for the scalar alternatives of a record value.
template <class Variant>
std::string valueText(const Variant& value) {
  if (const auto* number = std::get_if<double>(&value)) return numberText(*number);
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return {};
}

// Each reader is true when the entry went into the table.
bool readNested(Table& table, std::string_view entry) {
  // "play:shot_learnt=1" splits into "play" and "shot_learnt=1", and the second part then into
  // subkey and value.
  auto parts = split(entry, ':');
  auto field = parts.size() < 2 ? std::vector<std::string_view>{} : split(parts[1], '=');
  if (field.empty() || parts[0].empty() || field[0].empty()) {
    engine::print_debug::print_d("table file: skipped a nested entry without key or subkey");
    return false;
  }
  // Nothing after "=": the subkey has no value and is left out (no empty map is made,
  // as none could be written back).
  if (field.size() < 2 || field[1].empty()) return false;
  auto key = readKey(parts[0]);
  auto subkey = readKey(field[0]);
  auto value = readScalar(field[1]);
  if (!key || !subkey || !value) return false;
  // Indexing creates the slot, so it waits until key, subkey and value have all been read; a
  // refused entry must not leave a blank one.
  auto& slot = table[*key];
  // A later nested entry wins over an earlier plain value of the same key, as later entries do.
  if (!std::holds_alternative<SubTable>(slot)) slot = SubTable{};
  std::get<SubTable>(slot)[*subkey] = *value;
  return true;
}

bool readEntry(Table& table, std::string_view entry) {
  if (entry.find('=') == std::string_view::npos) {
    engine::print_debug::print_d("table file: skipped an entry without \"=\"");
    return false;
  }
  if (entry.find(':') != std::string_view::npos) return readNested(table, entry);
  auto pieces = split(entry, '=');
  // Nothing after "=" (or an empty piece, which could not be written back): no value.
  if (pieces.size() < 2 || pieces[0].empty() || pieces[1].empty()) return false;
  auto key = readKey(pieces[0]);
  auto value = readScalar(pieces[1]);
  if (!key || !value) return false;
  // This also replaces a map read earlier under the same key: "a:b=1~a=2~" leaves a as the number
  // 2.
  table[*key] = widen(*value);
  return true;
}

}  // namespace

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  if (!text.empty() && text.front() == separator) start = 1;
  // A start equal to the size is the case after a trailing separator, or of empty text; it adds no
  // piece. So "a=" gives just "a", which the readers see as a missing value.
  while (start <= text.size()) {
    std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      if (start < text.size()) pieces.push_back(text.substr(start));
      break;
    }
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

std::string numberText(double value) {
  // Fourteen significant digits keep a date in seconds exact, but a longer fraction comes back
  // rounded.
  return engine::generalText(value, 14);
}

std::string encode(const Table& table) {
  std::string text;
  for (const auto& [key, value] : table) {
    if (const auto* map = std::get_if<SubTable>(&value)) {
      // An empty map writes nothing, so its key is gone after the next load.
      for (const auto& [subkey, item] : *map)
        text += keyText(key) + ":" + keyText(subkey) + "=" + valueText(item) + "~";
      continue;
    }
    text += keyText(key) + "=" + valueText(value) + "~";
  }
  return text;
}

Decoded decodeCounting(std::string_view text) {
  // The added one stands for the entry's '~': "hello~" has no '=' and counts as 6 stray bytes.
  Decoded decoded;
  for (auto entry : split(text, '~'))
    if (!entry.empty() && !readEntry(decoded.table, entry)) decoded.strayBytes += entry.size() + 1;
  return decoded;
}

Table decode(std::string_view text) {
  return decodeCounting(text).table;
}

}  // namespace zumbo::table_text
