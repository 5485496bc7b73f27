/*
 * Checks where text lands and which font file it is drawn with. The anchored text tests compare
 * content bounds with the requested position, before and after a change of text or inside a fixed
 * box. The font tests register a name with unusable files, then look at the file chosen or at the
 * width of a text made with that name, which shows that real glyphs were measured.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/testing/temp_dir.h"
#include "engine/testing/test_runtime.h"
#include "engine/text/anchored_text.h"

using namespace engine;

TEST(AnchoredText, KeepsItsAnchorWhenTheTextChanges) {
  struct Case {
    TextAlign align;
    // Picks the x that has to stay at 200 for the alignment: the left edge, the middle or the
    // right edge of the bounds.
    double (*edge)(const Bounds&);
  };
  const Case cases[] = {
      {TextAlign::Left, [](const Bounds& b) { return b.xMin; }},
      {TextAlign::Center, [](const Bounds& b) { return (b.xMin + b.xMax) / 2; }},
      {TextAlign::Right, [](const Bounds& b) { return b.xMax; }},
  };
  TestRuntime rt;
  for (const auto& c : cases) {
    auto text = newAnchoredText(
        rt.engine().display(), {.text = "Short", .x = 200, .y = 100, .size = 20, .align = c.align});
    Bounds before = text->contentBounds();
    EXPECT_NEAR(c.edge(before), 200, 0.5);
    EXPECT_NEAR((before.yMin + before.yMax) / 2, 100, 0.5);
    text->setText("A much longer line of text");
    Bounds after = text->contentBounds();
    // Makes sure the text really grew; otherwise an unmoved anchor would prove nothing.
    EXPECT_GT(after.width(), before.width() * 2);
    EXPECT_NEAR(c.edge(after), 200, 0.5);
    EXPECT_NEAR((after.yMin + after.yMax) / 2, 100, 0.5);
  }
}

TEST(AnchoredText, WrapsInsideItsBox) {
  TestRuntime rt;
  auto text = newAnchoredText(rt.engine().display(),
                              {.text = "one two three four five six seven eight nine ten",
                               .x = 240,
                               .y = 160,
                               .size = 16,
                               .boxWidth = 100,
                               .boxHeight = 200});
  Bounds b = text->contentBounds();
  // The bounds are those of the box, not of the wrapped lines, hence the tight tolerance: 100 by
  // 200, centred on y 160.
  EXPECT_NEAR(b.width(), 100, 1e-9);
  EXPECT_NEAR(b.height(), 200, 1e-9);
  EXPECT_NEAR((b.yMin + b.yMax) / 2, 160, 1e-9);
}

// A damaged font file blanked every title and button label: it opened as nothing and no other
// file was tried.
TEST(Text, ADamagedFontFileIsPassedOverLikeAMissingOne) {
  const std::string good = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  std::ifstream in(good, std::ios::binary);
  const std::string whole(std::istreambuf_iterator<char>(in), {});
  // Stops here if the font is not installed or could not be read. The size also guarantees that
  // the cuts below really shorten the file and that subtracting 12 cannot wrap round.
  ASSERT_GT(whole.size(), 10000u);
  // From plainly wrong to nearly right: no bytes, plain text, a font cut short, zeros at full
  // length, and a font whose first 12 bytes are intact but the rest overwritten.
  const std::string damaged[] = {
      "",
      "not a font at all",
      whole.substr(0, 2000),
      std::string(whole.size(), '\0'),
      whole.substr(0, 12) + std::string(whole.size() - 12, '\x55'),
  };
  TempDir dir;
  for (const std::string& bytes : damaged) {
    SCOPED_TRACE(bytes.size());
    dir.write("broken.ttf", bytes);
    TestRuntime rt;
    auto& fonts = rt.engine().display().fonts();
    // The files are tried in the order listed, so the good one is reached only if the broken one
    // is rejected.
    fonts.registerFont("Display", std::vector<std::string>{dir.file("broken.ttf"), good});
    EXPECT_EQ(fonts.fileFor("Display"), good);
    auto text = rt.engine().display().newText(nullptr, "Hello", 0, 0, "Display", 20);
    EXPECT_GT(text->width(), 10);
    // Without a second file of its own, the name gets the system font.
    fonts.registerFont("Display", dir.file("broken.ttf"));
    // Registering the name again replaces its earlier list, so the good file is no longer a
    // candidate.
    EXPECT_EQ(fonts.fileFor("Display"), fonts.fileFor(FontLibrary::kSystem));
  }
}

TEST(Text, NamedFontFallsBackToTheSystemFont) {
  TestRuntime rt;
  auto& fonts = rt.engine().display().fonts();
  // Registering a path that does not exist is no error in itself; the text made below must still
  // have a width.
  fonts.registerFont("Display", "/nonexistent/font.ttf");
  auto text = rt.engine().display().newText(nullptr, "Hello", 0, 0, "Display", 20);
  EXPECT_GT(text->width(), 10);
}
