/*
 * Reads and writes the desktop window's three entries in the options table, apart from the game's
 * own settings. Size and full screen are judged separately, so a damaged size does not lose the
 * full-screen choice, nor the reverse.
 */
#include "persistence/stored_window.h"

#include <string>

#include "engine/system/print_debug.h"
#include "persistence/field_read.h"

namespace zumbo {

namespace {

// Beyond what any screen offers; a larger number is a damaged file.
constexpr std::int64_t kLargestSide = 32767;

// Accepts a flag as well as a number, since the text "true" decodes to a bool while this code
// writes 1 or 0.
bool storedFullscreen(const Table& record) {
  auto it = record.find(TableKey(std::string(kWindowFullscreenKey)));
  if (it == record.end()) return false;
  if (const auto* flag = std::get_if<bool>(&it->second)) return *flag;
  if (auto whole = wholeField(record, kWindowFullscreenKey, 0, 1)) return *whole == 1;
  engine::print_debug::print_d("options file: window_fullscreen is neither 0 nor 1");
  return false;
}

}  // namespace

engine::WindowSettings readStoredWindow(const Table& record) {
  engine::WindowSettings window{.fullscreen = storedFullscreen(record)};
  auto width = wholeField(record, kWindowWidthKey, 1, kLargestSide);
  auto height = wholeField(record, kWindowHeightKey, 1, kLargestSide);
  // Width and height count as a pair: a sound width of 1280 beside a height of 0 is dropped with
  // it. The trace below is kept for a size that is present but unusable, as a file without one is
  // normal.
  if (width && height) {
    window.width = static_cast<int>(*width);
    window.height = static_cast<int>(*height);
  } else if (record.count(TableKey(std::string(kWindowWidthKey))) ||
             record.count(TableKey(std::string(kWindowHeightKey)))) {
    engine::print_debug::print_d("options file: the window's size is unsound; the opening size");
  }
  return window;
}

void writeStoredWindow(const engine::WindowSettings& window, Table& record) {
  // Skipping an unset size leaves the one stored earlier in the record, so it is still there for
  // the next start.
  if (window.width > 0 && window.height > 0) {
    record[std::string(kWindowWidthKey)] = static_cast<double>(window.width);
    record[std::string(kWindowHeightKey)] = static_cast<double>(window.height);
  }
  record[std::string(kWindowFullscreenKey)] = window.fullscreen ? 1.0 : 0.0;
}

}  // namespace zumbo
