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

/// A record from the text of a table file; unsound entries are skipped with a trace.
Table decode(std::string_view text);

}  // namespace zumbo::table_text
