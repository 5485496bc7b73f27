#pragma once

#include <optional>
#include <string>

#include "persistence/table.h"

namespace zumbo::load_save {

/// Writes the record to the file, replacing its content atomically; false when it cannot.
bool Save(const Table& table, const std::string& fileName);

/// The record read from the file, or nothing (with a trace) when it cannot be opened.
std::optional<Table> Load(const std::string& fileName);

}  // namespace zumbo::load_save
