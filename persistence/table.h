#pragma once

#include <map>
#include <string>
#include <variant>

namespace zumbo {

/// A key of a table record: a number when its text reads as one, otherwise a text.
using TableKey = std::variant<double, std::string>;
/// A value that a table file can hold: a number, a flag or a text.
using TableScalar = std::variant<double, bool, std::string>;
/// A map one level deep, written as nested entries.
using SubTable = std::map<TableKey, TableScalar>;
/// A value of a record: a scalar or a map of scalars.
using TableValue = std::variant<double, bool, std::string, SubTable>;
/// A record of the table file format; numbers order before texts.
using Table = std::map<TableKey, TableValue>;

}  // namespace zumbo
