#pragma once

#include <string>
#include <string_view>

#include "engine/display/geometry.h"
#include "loader/ts_text_forms.h"
#include "loader/ts_value.h"

namespace loader {

// Typed reads of a record's values. Level files are hand-edited at times; a key that is absent
// or holds another kind of value gives the fallback.

/// The number under `key`, or `fallback`.
double ts_number(const Record& record, std::string_view key, double fallback = 0);
/// The number under `key` as a whole number (towards zero), or `fallback`.
int ts_integer(const Record& record, std::string_view key, int fallback = 0);
/// The truth value under `key`, or `fallback`.
bool ts_truth(const Record& record, std::string_view key, bool fallback = false);
/// The text under `key`, or an empty text.
std::string ts_text(const Record& record, std::string_view key);
/// The point text under `key` parsed, or `fallback`.
engine::Point ts_point(const Record& record, std::string_view key, engine::Point fallback = {});
/// The size text under `key` parsed, or `fallback`.
Size ts_size(const Record& record, std::string_view key, Size fallback = {});
/// The rect text under `key` parsed, or an empty rectangle at the origin.
Rect ts_rect(const Record& record, std::string_view key);
/// The colour (a rect text) under `key`, or opaque white.
engine::Color ts_color(const Record& record, std::string_view key);
/// The record's entries of a list under `key`, in order; other values in it are skipped.
std::vector<const Record*> ts_records(const Record& record, std::string_view key);

}  // namespace loader
