#include "persistence/play_memory.h"

#include <climits>

#include "engine/system/print_debug.h"
#include "persistence/field_read.h"

namespace zumbo {

namespace {

constexpr const char* kFields[] = {"shot_learnt", "view_drag_learnt", "lost_level",
                                   "losses_in_a_row"};

bool flag(const SubTable& fields, std::string_view key) {
  return wholeField(fields, key, 0, 1).value_or(0) == 1;
}

}  // namespace

LearntHints operator|(LearntHints a, LearntHints b) {
  return {.shot = a.shot || b.shot, .view_drag = a.view_drag || b.view_drag};
}

PlayMemory readPlayMemory(const Table& table) {
  auto it = table.find(TableKey(std::string(kPlayMemoryKey)));
  if (it == table.end()) return {};
  const auto* fields = std::get_if<SubTable>(&it->second);
  if (!fields) {
    engine::print_debug::print_d("levels file: \"play\" holds no record; nothing is remembered");
    return {};
  }
  PlayMemory memory;
  memory.learnt = {.shot = flag(*fields, "shot_learnt"),
                   .view_drag = flag(*fields, "view_drag_learnt")};
  auto level = wholeField(*fields, "lost_level", 0, INT_MAX);
  auto losses = wholeField(*fields, "losses_in_a_row", 0, INT_MAX);
  // A count without its level (or the other way round) belongs to no level.
  if (level && losses) {
    memory.lost_level = static_cast<int>(*level);
    memory.losses_in_a_row = static_cast<int>(*losses);
  }
  return memory;
}

void writePlayMemory(const PlayMemory& memory, Table& table) {
  const TableKey key{std::string(kPlayMemoryKey)};
  auto it = table.find(key);
  SubTable fields;
  if (it != table.end() && std::holds_alternative<SubTable>(it->second))
    fields = std::get<SubTable>(it->second);
  for (const char* name : kFields) fields.erase(std::string(name));
  // A memory of nothing writes no fields, so the file of a player who has learnt and lost
  // nothing stays as it always was; fields of another edition stay.
  bool empty = !memory.learnt.shot && !memory.learnt.view_drag && memory.losses_in_a_row == 0;
  if (!empty) {
    fields[std::string("shot_learnt")] = memory.learnt.shot ? 1.0 : 0.0;
    fields[std::string("view_drag_learnt")] = memory.learnt.view_drag ? 1.0 : 0.0;
    fields[std::string("lost_level")] = static_cast<double>(memory.lost_level);
    fields[std::string("losses_in_a_row")] = static_cast<double>(memory.losses_in_a_row);
  }
  if (fields.empty())
    table.erase(key);
  else
    table[key] = std::move(fields);
}

}  // namespace zumbo
