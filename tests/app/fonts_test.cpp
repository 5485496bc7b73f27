/*
 * Registers the game's fonts in a test engine and checks that the display font resolves to a file
 * other than the system font's and opens.
 */
#include "game/fonts.h"

#include <gtest/gtest.h>

#include "engine/testing/test_runtime.h"

using namespace zumbo;

TEST(GameFonts, DisplayFontNameOpensTheShippedFont) {
  engine::TestRuntime rt;
  auto& fonts = rt.engine().display().fonts();
  registerGameFonts(fonts, rt.engine().system().resources());
  EXPECT_NE(fonts.fileFor(kDisplayFont), fonts.fileFor(engine::FontLibrary::kSystem));
  EXPECT_NE(fonts.open(kDisplayFont, 20), nullptr);
}
