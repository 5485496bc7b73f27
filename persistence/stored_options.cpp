/*
 * Turns a decoded options table into typed settings and back. Reading starts from the defaults and
 * lays over them each stored value that passes its type and range check, so a damaged entry costs
 * no more than its own setting. Writing sets its six keys in the table it is given, so other
 * entries survive when the same table is read, changed and written back.
 */
#include "persistence/stored_options.h"

#include <climits>

#include "engine/system/print_debug.h"
#include "persistence/field_read.h"

namespace zumbo {

namespace {

constexpr std::int64_t kOneDay = 86400;
// Whole numbers beyond this do not survive the file's 14 digits.
constexpr std::int64_t kLargestWhole = 99'999'999'999'999;

// Absent and out-of-range values both arrive here as an empty optional, so they share one trace
// and both leave the default already in the field.
template <class T>
void take(std::optional<T> stored, T& field, std::string_view name) {
  if (stored) {
    field = *stored;
    return;
  }
  engine::print_debug::print_d("options file: " + std::string(name) + " lacks a sound value");
}

// The cast to T is unchecked, so low and high must lie within T's range.
template <class T>
std::optional<T> whole(const Table& record, std::string_view name, std::int64_t low,
                       std::int64_t high) {
  auto value = wholeField(record, name, low, high);
  if (!value) return std::nullopt;
  return static_cast<T>(*value);
}

// A volume lies from 0 to 1; anything else is a damaged file, not a louder game.
std::optional<double> volume(const Table& record, std::string_view name) {
  // Infinities and NaN are already refused by numberField; 0 and 1 themselves pass.
  auto value = numberField(record, name);
  if (!value || *value < 0 || *value > 1) return std::nullopt;
  return value;
}

}  // namespace

StoredOptions defaultOptions(std::int64_t now) {
  StoredOptions options;
  // With now at 1000000 the date becomes 913600.
  options.rate_dialog_first_show_date = now - kOneDay;
  return options;
}

StoredOptions readOptions(const Table& record, std::int64_t now) {
  StoredOptions options = defaultOptions(now);
  take(volume(record, "music"), options.music, "music");
  take(volume(record, "sound"), options.sound, "sound");
  take(whole<int>(record, "menu_size", INT_MIN, INT_MAX), options.menu_size, "menu_size");
  // A count cannot be negative: a stored -1 is dropped and counting restarts from 0.
  take(whole<std::int64_t>(record, "ads_cnt", 0, kLargestWhole), options.ads_cnt, "ads_cnt");
  take(whole<std::int64_t>(record, "rate_dialog_first_show_date", -kLargestWhole, kLargestWhole),
       options.rate_dialog_first_show_date, "rate_dialog_first_show_date");
  take(whole<int>(record, "rate_dialog_choice", INT_MIN, INT_MAX), options.rate_dialog_choice,
       "rate_dialog_choice");
  return options;
}

void writeOptions(const StoredOptions& options, Table& record) {
  record[std::string("music")] = options.music;
  record[std::string("sound")] = options.sound;
  // The integer fields are cast because TableValue has no integer alternative; numbers are held as
  // double.
  record[std::string("menu_size")] = static_cast<double>(options.menu_size);
  record[std::string("ads_cnt")] = static_cast<double>(options.ads_cnt);
  record[std::string("rate_dialog_first_show_date")] =
      static_cast<double>(options.rate_dialog_first_show_date);
  record[std::string("rate_dialog_choice")] = static_cast<double>(options.rate_dialog_choice);
}

}  // namespace zumbo
