#pragma once

#include <optional>
#include <string>

#include "persistence/atomic_file.h"
#include "persistence/table.h"

namespace zumbo::load_save {

/// Writes the record to the file, replacing its content atomically; false when it cannot.
bool Save(const Table& table, const std::string& fileName,
          atomic_file::Durability durability = atomic_file::Durability::Synced);

/// The record read from the file, or nothing (with a trace) when it cannot be opened.
std::optional<Table> Load(const std::string& fileName);

}  // namespace zumbo::load_save
