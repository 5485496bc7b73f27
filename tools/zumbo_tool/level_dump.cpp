// level-dump: a level file as the reader sees it, as JSON, for level authors and checks.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "commands.h"
#include "loader/load_scene_file.h"

namespace zumbo_tool {

namespace {

using loader::List;
using loader::Record;
using loader::Value;

// Writes JSON with sorted keys and two-space indentation.
class JsonWriter {
 public:
  const std::string& text() const { return m_out; }

  void number(double n) {
    if (!std::isfinite(n)) {
      m_out += "null";
      return;
    }
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
    m_out.append(buffer, result.ptr);
  }

  void text(std::string_view s) {
    m_out += '"';
    for (char c : s) escaped(c);
    m_out += '"';
  }

  void value(const Value& v) {
    if (auto* s = v.text())
      text(*s);
    else if (auto* n = v.number())
      number(*n);
    else if (auto* b = v.truth())
      m_out += *b ? "true" : "false";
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
    std::vector<const loader::RecordEntry*> sorted;
    for (const auto& e : r.entries()) sorted.push_back(&e);
    std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->key < b->key; });
    object(sorted.size(), [&](std::size_t i) {
      member(sorted[i]->key);
      value(sorted[i]->value);
    });
  }

  /// An object whose `count` members `write` adds, each starting with member().
  template <class Write>
  void object(std::size_t count, Write write) {
    nested('{', '}', count, write);
  }

  void member(std::string_view key) {
    text(key);
    m_out += ": ";
  }

 private:
  template <class Write>
  void array(std::size_t count, Write write) {
    nested('[', ']', count, write);
  }

  template <class Write>
  void nested(char open, char close, std::size_t count, Write write) {
    m_out += open;
    if (count == 0) {
      m_out += close;
      return;
    }
    ++m_depth;
    for (std::size_t i = 0; i < count; ++i) {
      m_out += i ? ",\n" : "\n";
      m_out.append(2 * m_depth, ' ');
      write(i);
    }
    --m_depth;
    m_out += '\n';
    m_out.append(2 * m_depth, ' ');
    m_out += close;
  }

  void escaped(char c) {
    if (c == '"' || c == '\\') {
      m_out += '\\';
      m_out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned char>(c));
      m_out += buffer;
    } else {
      m_out += c;
    }
  }

  std::string m_out;
  std::size_t m_depth = 0;
};

void point(JsonWriter& json, const engine::Point& p) {
  json.object(2, [&](std::size_t i) {
    json.member(i ? "y" : "x");
    json.number(i ? p.y : p.x);
  });
}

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
  if (r.TSGameWorldSize)
    members.push_back({"TSGameWorldSize", [&](JsonWriter& j) { rect(j, *r.TSGameWorldSize); }});
  if (r.TSGravityInfo)
    members.push_back({"TSGravityInfo", [&](JsonWriter& j) { point(j, *r.TSGravityInfo); }});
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
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    std::fprintf(stderr, "level-dump: no such file: %s\n", args[0].c_str());
    return 1;
  }
  loader::TessaroSettings config;
  loader::TSSettingsShared settings;
  auto records = loader::loadTessaroSceneFile(
      file.filename().string(), engine::Directory(file.parent_path().string()), &config, settings);
  std::fputs(levelJson(records, settings.sharedInstance()).c_str(), stdout);
  return 0;
}

}  // namespace zumbo_tool
