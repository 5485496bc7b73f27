/*
 * Lays out text in a headless runtime and measures its content bounds. Anchored text must keep its
 * given point fixed as its string changes or wraps, and text in a font that cannot be loaded must
 * still have a width.
 */
#include <gtest/gtest.h>

#include "engine/testing/test_runtime.h"
#include "engine/text/anchored_text.h"

using namespace engine;

TEST(AnchoredText, KeepsItsAnchorWhenTheTextChanges) {
  // Pairs an alignment with the part of the bounds that must stay at x: the left edge, the middle
  // or the right edge.
  struct Case {
    TextAlign align;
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
    // Shows that the text really was measured again; otherwise an edge that stayed put would prove
    // nothing.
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
  // The bounds are those of the box, not of the words in it, hence the tight tolerance.
  EXPECT_NEAR(b.width(), 100, 1e-9);
  EXPECT_NEAR(b.height(), 200, 1e-9);
  EXPECT_NEAR((b.yMin + b.yMax) / 2, 160, 1e-9);
}

TEST(Text, NamedFontFallsBackToTheSystemFont) {
  TestRuntime rt;
  auto& fonts = rt.engine().display().fonts();
  // Registering accepts a path that does not exist; the fallback shows when text is made with that
  // name.
  fonts.registerFont("Display", "/nonexistent/font.ttf");
  auto text = rt.engine().display().newText(nullptr, "Hello", 0, 0, "Display", 20);
  EXPECT_GT(text->width(), 10);
}
