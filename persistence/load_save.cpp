#include "persistence/load_save.h"

#include "engine/system/print_debug.h"
#include "persistence/atomic_file.h"
#include "persistence/table_text.h"

namespace zumbo::load_save {

bool Save(const Table& table, const std::string& fileName, atomic_file::Durability durability) {
  return atomic_file::replace(fileName, table_text::encode(table), durability);
}

std::optional<Table> Load(const std::string& fileName) {
  auto content = atomic_file::readAll(fileName);
  if (!content) {
    engine::print_debug::print_d("cannot open " + fileName);
    return std::nullopt;
  }
  return table_text::decode(*content);
}

}  // namespace zumbo::load_save
