/*
 * Moves table records between memory and disk: a save encodes the whole table and replaces the
 * file with it, while loading and inspecting share one bounded read, so both judge the same bytes
 * of a file.
 */
#include "persistence/load_save.h"

#include "engine/system/print_debug.h"
#include "persistence/atomic_file.h"
#include "persistence/table_text.h"

namespace zumbo::load_save {

bool Save(const Table& table, const std::string& fileName, atomic_file::Durability durability) {
  return atomic_file::replace(fileName, table_text::encode(table), durability);
}

namespace {

// The file's first kLargestFile bytes up to the last entry that ends in them; `cut` tells
// whether there was more.
std::optional<std::string> readBounded(const std::string& fileName, bool& cut) {
  // Asking for one byte beyond the limit tells a file of exactly kLargestFile bytes, which is kept
  // whole, from a larger one.
  auto content = atomic_file::readAll(fileName, kLargestFile + 1);
  if (!content) {
    engine::print_debug::print_d("cannot open " + fileName);
    return std::nullopt;
  }
  cut = content->size() > kLargestFile;
  if (cut) {
    engine::print_debug::print_d(fileName + " is larger than any store file: read in part");
    content->resize(kLargestFile);
    // Cutting back to the last '~' keeps a shortened value from passing as a whole one, such as
    // "score=12" out of "score=1234~". Without a '~' nothing is kept.
    auto lastEnd = content->rfind('~');
    content->resize(lastEnd == std::string::npos ? 0 : lastEnd + 1);
  }
  return content;
}

}  // namespace

std::optional<Table> Load(const std::string& fileName) {
  bool cut = false;
  auto content = readBounded(fileName, cut);
  if (!content) return std::nullopt;
  return table_text::decode(*content);
}

std::optional<Inspection> Inspect(const std::string& fileName) {
  bool cut = false;
  auto content = readBounded(fileName, cut);
  if (!content) return std::nullopt;
  return Inspection{table_text::decodeCounting(*content).strayBytes, cut};
}

}  // namespace zumbo::load_save
