// table-load: a saved table file as the game reads it, as JSON, for bug reports and checks.
#include <cstdio>

#include "commands.h"
#include "json_writer.h"
#include "persistence/load_save.h"
#include "persistence/table_text.h"

namespace zumbo_tool {

namespace {

// Keys in the record's order: numbers ascending, then texts.
void key(json::Writer& json, const zumbo::TableKey& key) {
  if (const auto* number = std::get_if<double>(&key))
    json.member(zumbo::table_text::numberText(*number));
  else
    json.member(std::get<std::string>(key));
}

// Declared ahead of its body because value() and map() call each other: a table entry may itself
// hold a table.
template <class Map>
void map(json::Writer& json, const Map& entries);

template <class Variant>
void value(json::Writer& json, const Variant& v) {
  if (const auto* number = std::get_if<double>(&v))
    json.number(*number);
  else if (const auto* flag = std::get_if<bool>(&v))
    json.boolean(*flag);
  else if (const auto* text = std::get_if<std::string>(&v))
    json.text(*text);
  else if constexpr (std::is_same_v<Variant, zumbo::TableValue>)
    map(json, std::get<zumbo::SubTable>(v));
}

template <class Map>
void map(json::Writer& json, const Map& entries) {
  auto it = entries.begin();
  // The writer is given the entry count first and its index is ignored: the iterator moves one
  // entry per call, so the callback must run exactly once for each entry, in turn.
  json.object(entries.size(), [&](std::size_t) {
    key(json, it->first);
    value(json, it->second);
    ++it;
  });
}

}  // namespace

// Returns 2 for a wrong argument count, 1 when no table loads and 0 once printed; messages go to
// stderr, leaving stdout to the JSON.
int runTableLoad(const Args& args) {
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: zumbo-tool table-load FILE\n");
    return 2;
  }
  auto table = zumbo::load_save::Load(args[0]);
  if (!table) {
    std::fprintf(stderr, "table-load: cannot open %s\n", args[0].c_str());
    return 1;
  }
  json::Writer json;
  map(json, *table);
  std::printf("%s\n", json.text().c_str());
  return 0;
}

}  // namespace zumbo_tool
