/*
 * Registers the display font from the game's resources when the shipped file exists there,
 * otherwise from a path fixed at build time.
 */
#include "app/fonts.h"

namespace zumbo {

namespace {

constexpr const char* kShippedFont = "fonts/CherryBomb-Regular.otf";
constexpr const char* kSystemFont = ZUMBO_FONT_FILE;

}  // namespace

void registerGameFonts(engine::FontLibrary& fonts, const engine::Directory& resources) {
  fonts.registerFont(kDisplayFont,
                     resources.exists(kShippedFont) ? resources.path(kShippedFont) : kSystemFont);
}

}  // namespace zumbo
