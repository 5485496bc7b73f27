/*
 * Parses a level file into a pugixml tree and converts the tree into the loader's record lists, as
 * the yardstick for the project's own reader. The entry point walks the root dictionary's keys and
 * hands each value to a dispatcher, which picks the target by key. Nested dictionaries and arrays
 * are converted by two functions that call each other. The records must equal the other reader's,
 * or the benchmark stops before timing.
 */
#include "pugixml_level_reader.h"

#include <pugixml.hpp>

#include <cstring>
#include <optional>

#include "engine/system/number_reading.h"
#include "loader/ts_text_forms.h"

namespace bench {

namespace {

using loader::List;
using loader::Record;
using loader::Value;

Record recordOf(const pugi::xml_node& dict);

// Gives no value for an unknown element, an unreadable number or a null node, whose name is empty;
// callers then skip the entry.
std::optional<Value> valueOf(const pugi::xml_node& node) {
  const char* name = node.name();
  if (std::strcmp(name, "string") == 0) {
    const char* text = node.child_value();
    return Value{std::string(*text ? text : " ")};  // the level files' empty text reads as a blank
  }
  if (std::strcmp(name, "real") == 0 || std::strcmp(name, "integer") == 0) {
    auto number = engine::readNumber(node.child_value());
    if (!number) return std::nullopt;
    return Value{*number};
  }
  if (std::strcmp(name, "true") == 0) return Value{true};
  if (std::strcmp(name, "false") == 0) return Value{false};
  if (std::strcmp(name, "dict") == 0) return Value{recordOf(node)};
  if (std::strcmp(name, "array") != 0) return std::nullopt;
  List list;
  // Unreadable elements are dropped and later ones move up, so positions may differ from the
  // file's.
  for (auto child = node.first_child(); child; child = child.next_sibling())
    if (auto v = valueOf(child)) list.push_back(std::move(*v));
  return Value{std::move(list)};
}

Record recordOf(const pugi::xml_node& dict) {
  Record record;
  for (auto key = dict.child("key"); key; key = key.next_sibling("key")) {
    // Default parsing drops whitespace between tags, so the next sibling of a key is its value
    // element.
    auto value = valueOf(key.next_sibling());
    if (value) record.set(key.child_value(), std::move(*value));
  }
  return record;
}

std::vector<Record> recordsOf(const pugi::xml_node& array) {
  std::vector<Record> records;
  for (auto dict = array.child("dict"); dict; dict = dict.next_sibling("dict"))
    records.push_back(recordOf(dict));
  return records;
}

void rootEntry(std::string_view key, const pugi::xml_node& value, loader::TSLevelRecords& r,
               loader::TSSettings& settings) {
  if (key == "SPRITES_INFO")
    r.TSSprites = recordsOf(value);
  else if (key == "ANIMS_INFO")
    r.TSAnims = recordsOf(value);
  else if (key == "BEZIER_INFO")
    r.TSBeziers = recordsOf(value);
  else if (key == "JOINTS_INFO")
    r.TSJoints = recordsOf(value);
  else if (key == "PARALLAX_INFO")
    r.TSParallax = recordsOf(value);
  else if (key == "WBInfo")
    r.TSWbInfo.push_back(recordOf(value));
  else if (key == "Gravity")
    r.TSGravityInfo = loader::ts_pointFromString(value.child_value());
  else if (key == "GameWorld")
    r.TSGameWorldSize = loader::ts_rectFromString(value.child_value());
  else if (key == "SafeFrame") {
    // An unreadable size leaves the caller's settings as they were.
    if (auto size = loader::ts_pointFromString(value.child_value())) {
      settings.levelDeviceWidth = size->x;
      settings.levelDeviceHeight = size->y;
    }
  }
}

}  // namespace

loader::TSLevelRecords readWithPugixml(const std::string& path, loader::TSSettings& settings) {
  loader::TSLevelRecords records;
  pugi::xml_document document;
  // A file that fails to load gives empty records; a missing plist or dict gives a null node, and
  // the loop below does not run.
  if (!document.load_file(path.c_str())) return records;
  auto root = document.child("plist").child("dict");
  for (auto key = root.child("key"); key; key = key.next_sibling("key"))
    rootEntry(key.child_value(), key.next_sibling(), records, settings);
  return records;
}

}  // namespace bench
