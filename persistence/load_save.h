#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "persistence/atomic_file.h"
#include "persistence/table.h"

namespace zumbo::load_save {

/// Writes the record to the file, replacing its content atomically; false when it cannot.
bool Save(const Table& table, const std::string& fileName,
          atomic_file::Durability durability = atomic_file::Durability::Synced);

/// No store file of the game comes near this; a larger one is damage, read only this far.
inline constexpr std::size_t kLargestFile = 1 << 20;

/// The record read from the file, or nothing (with a trace) when it cannot be opened. Only the
/// first kLargestFile bytes are read, up to the last whole entry in them.
std::optional<Table> Load(const std::string& fileName);

/// What a read of the file keeps and leaves.
struct Inspection {
  std::size_t strayBytes = 0;  ///< bytes that form no entry (the next save drops them)
  bool cut = false;            ///< the file is larger than kLargestFile
};
/// How sound the file is; nothing when it cannot be opened.
std::optional<Inspection> Inspect(const std::string& fileName);

}  // namespace zumbo::load_save
