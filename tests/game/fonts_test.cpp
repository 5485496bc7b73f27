/*
 * Checks which files the game's font names resolve to once registerGameFonts has filled an
 * engine's font library from its resources, first with the default resources and then with a
 * made-up folder holding one good and one damaged font.
 */
#include "game/fonts.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/testing/temp_dir.h"
#include "engine/testing/test_runtime.h"

using namespace zumbo;

TEST(GameFonts, DisplayFontNameOpensTheShippedFont) {
  engine::TestRuntime rt;
  auto& fonts = rt.engine().display().fonts();
  registerGameFonts(fonts, rt.engine().system().resources());
  EXPECT_NE(fonts.fileFor(kDisplayFont), fonts.fileFor(engine::FontLibrary::kSystem));
  EXPECT_NE(fonts.open(kDisplayFont, 20), nullptr);
}

// The copies the game carries come first; a damaged one gives way to the system's copy.
TEST(GameFonts, TheShippedCopiesComeFirstAndADamagedOneGivesWayToTheSystemCopy) {
  // Declared before the runtime, so the folder outlasts the engine that reads from it.
  engine::TempDir resources;
  std::filesystem::create_directories(resources.file("fonts"));
  // Needs this system font installed: copy_file throws if it is missing.
  std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                             resources.file("fonts/DejaVuSans.ttf"));
  resources.write("fonts/CherryBomb-Regular.otf", "OTTO and then nothing of a font");
  engine::TestRuntime rt({.resourceDir = resources.path()});
  auto& fonts = rt.engine().display().fonts();
  registerGameFonts(fonts, rt.engine().system().resources());
  EXPECT_EQ(fonts.fileFor(engine::FontLibrary::kSystem), resources.file("fonts/DejaVuSans.ttf"));
  // The folder holds no bold copy, so the system's is used.
  EXPECT_EQ(fonts.fileFor(engine::FontLibrary::kSystemBold),
            "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
  EXPECT_EQ(fonts.fileFor(kDisplayFont),
            "/usr/share/fonts/opentype/cherrybomb/CherryBomb-Regular.otf");
  // Shows the replacement really opens.
  EXPECT_NE(fonts.open(kDisplayFont, 20), nullptr);
}
