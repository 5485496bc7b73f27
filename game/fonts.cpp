#include "game/fonts.h"

namespace zumbo {

namespace {

constexpr const char* kShippedFont = "fonts/CherryBomb-Regular.otf";
// Where the system keeps them; the build says (cmake/assets.cmake).
constexpr const char* kSystemFont = ZUMBO_FONT_FILE;
constexpr const char* kShippedSans = "fonts/DejaVuSans.ttf";
constexpr const char* kShippedSansBold = "fonts/DejaVuSans-Bold.ttf";
constexpr const char* kSystemSans = ZUMBO_SANS_DIR "/DejaVuSans.ttf";
constexpr const char* kSystemSansBold = ZUMBO_SANS_DIR "/DejaVuSans-Bold.ttf";

}  // namespace

void registerGameFonts(engine::FontLibrary& fonts, const engine::Directory& resources) {
  fonts.registerFont(kDisplayFont, {resources.path(kShippedFont), kSystemFont});
  // The counters and labels are drawn in DejaVu: the game carries its own copy, so a system
  // without the font (or a browser) still shows them.
  fonts.registerFont(engine::FontLibrary::kSystem, {resources.path(kShippedSans), kSystemSans});
  fonts.registerFont(engine::FontLibrary::kSystemBold,
                     {resources.path(kShippedSansBold), kSystemSansBold});
}

}  // namespace zumbo
