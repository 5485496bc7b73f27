#pragma once

#include "engine/runtime/desktop_window.h"
#include "persistence/table.h"

namespace zumbo {

/// The options file's keys for the desktop window, beside the game's own settings. A file
/// without them (one written before there was a window to remember, or by a phone) is read as
/// it was; a game that does not know them keeps them.
inline constexpr const char* kWindowWidthKey = "window_width";
inline constexpr const char* kWindowHeightKey = "window_height";
inline constexpr const char* kWindowFullscreenKey = "window_fullscreen";

/// The window as a record keeps it; the opening size (0 × 0) when the size is absent or
/// unsound, out of full screen when that key is.
engine::WindowSettings readStoredWindow(const Table& record);

/// Stores the window in a record, keeping every other entry; a size of 0 is not stored.
void writeStoredWindow(const engine::WindowSettings& window, Table& record);

}  // namespace zumbo
