/*
 * Reads typed values from a level record without ever reporting an error to the caller. Geometry
 * and colour values are stored as text, so those readers can fall back twice: when the key yields
 * no text and when the text does not parse.
 */
#include "loader/ts_record_fields.h"

#include "loader/ts_helpers.h"

namespace loader {

double ts_number(const Record& record, std::string_view key, double fallback) {
  return record.number(key).value_or(fallback);
}

int ts_integer(const Record& record, std::string_view key, int fallback) {
  // The fallback is returned as given; only a number found in the record goes through the
  // conversion.
  auto n = record.number(key);
  return n ? ts_toInt(*n) : fallback;
}

bool ts_truth(const Record& record, std::string_view key, bool fallback) {
  return record.truth(key).value_or(fallback);
}

std::string ts_text(const Record& record, std::string_view key) {
  return std::string(record.text(key).value_or(""));
}

engine::Point ts_point(const Record& record, std::string_view key, engine::Point fallback) {
  auto text = record.text(key);
  if (!text) return fallback;
  return ts_pointFromString(*text).value_or(fallback);
}

Size ts_size(const Record& record, std::string_view key, Size fallback) {
  auto text = record.text(key);
  if (!text) return fallback;
  return ts_sizeFromString(*text).value_or(fallback);
}

Rect ts_rect(const Record& record, std::string_view key) {
  auto text = record.text(key);
  if (!text) return {};
  return ts_rectFromString(*text).value_or(Rect{});
}

engine::Color ts_color(const Record& record, std::string_view key) {
  auto text = record.text(key);
  if (!text) return {};
  return ts_colorFromString(*text).value_or(engine::Color{});
}

// The pointers refer to entries inside the record, so they must not outlive it or a change to its
// list. An absent list gives an empty result.
std::vector<const Record*> ts_records(const Record& record, std::string_view key) {
  std::vector<const Record*> out;
  if (const List* list = record.list(key))
    for (const Value& v : *list)
      if (const Record* r = v.record()) out.push_back(r);
  return out;
}

}  // namespace loader
