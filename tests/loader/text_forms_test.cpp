/*
 * Parses the brace texts used in scene files into points, sizes, rectangles and colours. A text
 * has to match its form completely: missing braces, trailing characters or a form of another kind
 * give an empty result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "loader/ts_text_forms.h"

using namespace loader;

TEST(TextForms, PointsSizesAndRectsParseTheirFormOnly) {
  auto p = ts_pointFromString("{12.5, -3}");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->x, 12.5);
  EXPECT_EQ(p->y, -3);
  auto s = ts_sizeFromString("{32,64}");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->height, 64);
  auto r = ts_rectFromString("{{1, 2}, {3, 4}}");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->origin.y, 2);
  EXPECT_EQ(r->size.width, 3);
  EXPECT_EQ(r->size.height, 4);
  for (const char* bad : {"", " ", "{1}", "{1, 2", "1, 2", "{1, 2}x", "{a, 2}", "{{1, 2}, {3, 4}}"})
    EXPECT_FALSE(ts_pointFromString(bad)) << bad;
  for (const char* bad : {"{1, 2}", "{{1, 2}, {3}}", "{{1, 2}, {3, 4}", "{{1, 2} {3, 4}}"})
    EXPECT_FALSE(ts_rectFromString(bad)) << bad;
}

TEST(TextForms, ColoursAreRectTextsOfRedGreenBlueAlpha) {
  // The origin pair holds red and green, the size pair blue and alpha.
  auto c = ts_colorFromString("{{1, 0.5}, {0.25, 0}}");
  ASSERT_TRUE(c);
  EXPECT_FLOAT_EQ(c->r, 1);
  EXPECT_FLOAT_EQ(c->g, 0.5f);
  EXPECT_FLOAT_EQ(c->b, 0.25f);
  EXPECT_FLOAT_EQ(c->a, 0);
}
