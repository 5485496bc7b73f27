// level-dump: a level file as the reader sees it, as JSON, for level authors and checks.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "commands.h"
#include "json_writer.h"
#include "loader/load_scene_file.h"

namespace zumbo_tool {

namespace {

using loader::List;
using loader::Record;
using loader::Value;

// Writes the reader's values as JSON with sorted keys.
class JsonWriter : public json::Writer {
 public:
  // Each test is on the pointer, not on what it points to, so 0, false and an empty string are
  // still written as values. Lists and records come back here for their items, which is how
  // nesting of any depth is followed.
  void value(const Value& v) {
    if (auto* s = v.text())
      text(*s);
    else if (auto* n = v.number())
      number(*n);
    else if (auto* b = v.truth())
      boolean(*b);
    else if (auto* l = v.list())
      list(*l);
    else if (auto* r = v.record())
      record(*r);
  }

  void list(const List& items) {
    array(items.size(), [&](std::size_t i) { value(items[i]); });
  }

  void records(const std::vector<Record>& items) {
    array(items.size(), [&](std::size_t i) { record(items[i]); });
  }

  void record(const Record& r) {
    // Pointers are sorted instead of entries, so no values are copied and the record keeps its own
    // order.
    std::vector<const loader::RecordEntry*> sorted;
    for (const auto& e : r.entries()) sorted.push_back(&e);
    std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->key < b->key; });
    object(sorted.size(), [&](std::size_t i) {
      member(sorted[i]->key);
      value(sorted[i]->value);
    });
  }
};

void point(JsonWriter& json, const engine::Point& p) {
  json.object(2, [&](std::size_t i) {
    json.member(i ? "y" : "x");
    json.number(i ? p.y : p.x);
  });
}

// Index 0 writes the origin and returns early; index 1 writes the size, with height before width.
// Both levels thus keep the sorted key order that record() gets by sorting.
void rect(JsonWriter& json, const loader::Rect& r) {
  json.object(2, [&](std::size_t i) {
    json.member(i ? "size" : "origin");
    if (!i) return point(json, r.origin);
    json.object(2, [&](std::size_t j) {
      json.member(j ? "width" : "height");
      json.number(j ? r.size.width : r.size.height);
    });
  });
}

// Collects a key and a writing function per member, sorts them by key and only then runs the
// functions. They hold references to the parameters, which is sound because all of them run before
// this returns.
std::string levelJson(const loader::TSLevelRecords& r, const loader::TSSettings& settings) {
  using Member = std::pair<const char*, std::function<void(JsonWriter&)>>;
  std::vector<Member> members = {
      {"TSAnims", [&](JsonWriter& j) { j.records(r.TSAnims); }},
      {"TSBeziers", [&](JsonWriter& j) { j.records(r.TSBeziers); }},
      {"TSJoints", [&](JsonWriter& j) { j.records(r.TSJoints); }},
      {"TSParallax", [&](JsonWriter& j) { j.records(r.TSParallax); }},
      {"TSSprites", [&](JsonWriter& j) { j.records(r.TSSprites); }},
      {"TSWbInfo", [&](JsonWriter& j) { j.records(r.TSWbInfo); }},
      {"levelDeviceHeight", [&](JsonWriter& j) { j.number(settings.levelDeviceHeight); }},
      {"levelDeviceWidth", [&](JsonWriter& j) { j.number(settings.levelDeviceWidth); }},
  };
  // The world size and gravity are optional in a level: when absent, the key is left out of the
  // JSON instead of being written as null.
  if (r.TSGameWorldSize)
    members.push_back({"TSGameWorldSize", [&](JsonWriter& j) { rect(j, *r.TSGameWorldSize); }});
  if (r.TSGravityInfo)
    members.push_back({"TSGravityInfo", [&](JsonWriter& j) { point(j, *r.TSGravityInfo); }});
  // Comparing the bare `const char*` keys would order them by address, hence the string_view. The
  // order is by byte, so capitals come first: "TSWbInfo" stands before "levelDeviceHeight".
  std::sort(members.begin(), members.end(),
            [](const Member& a, const Member& b) { return std::string_view(a.first) < b.first; });
  JsonWriter json;
  json.object(members.size(), [&](std::size_t i) {
    json.member(members[i].first);
    members[i].second(json);
  });
  return json.text() + "\n";
}

}  // namespace

int runLevelDump(const Args& args) {
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: zumbo-tool level-dump FILE\n");
    return 2;
  }
  std::filesystem::path file(args[0]);
  // With an error code the check below does not throw; a path that cannot be examined counts as no
  // file.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    std::fprintf(stderr, "level-dump: no such file: %s\n", args[0].c_str());
    return 1;
  }
  loader::TessaroSettings config;
  loader::TSSettingsShared settings;
  // The loader wants a name and a directory, so the path is split in two. `settings` is handed to
  // it here and read by levelJson() afterwards, so the load has to come first.
  auto records = loader::loadTessaroSceneFile(
      file.filename().string(), engine::Directory(file.parent_path().string()), &config, settings);
  std::fputs(levelJson(records, settings.sharedInstance()).c_str(), stdout);
  return 0;
}

}  // namespace zumbo_tool
