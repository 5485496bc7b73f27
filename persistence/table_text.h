#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "persistence/table.h"

namespace zumbo::table_text {

/// Splits at every `separator`: a leading empty piece is dropped, inner empty pieces stay,
/// the rest after the last separator counts only when it is not empty.
std::vector<std::string_view> split(std::string_view text, char separator);

/// A number in the %.14g form: 3, 0.6, 86400.
std::string numberText(double value);

/// A record as the entries of a table file.
std::string encode(const Table& table);

/// A record read from a table file's text, and how many of its bytes formed no entry.
struct Decoded {
  Table table;
  std::size_t strayBytes = 0;
};

/// A record from the text of a table file; unsound entries are skipped with a trace. An entry
/// is sound when its key (and subkey) is a number or a name of letters, digits, '_', '.' and
/// '-', and its value holds no control character: what a game writes, also a later version.
/// Damage (binary bytes, a torn write) forms no entry, so the next save does not keep it.
Decoded decodeCounting(std::string_view text);
/// The same, the record alone.
Table decode(std::string_view text);

}  // namespace zumbo::table_text
