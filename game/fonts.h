#pragma once

#include "engine/render/font_library.h"
#include "engine/system/directories.h"

namespace zumbo {

/// The name the game's texts use for its display font; every text of the game names it so.
inline constexpr const char* kDisplayFont = "GROBOLD";

/// Makes "GROBOLD" stand for the display font and the system fonts for DejaVu Sans: each the
/// copy in the resources' fonts/ folder, else the one the system's font package installed (a
/// run from the source tree has no copy), whichever opens first.
void registerGameFonts(engine::FontLibrary& fonts, const engine::Directory& resources);

}  // namespace zumbo
