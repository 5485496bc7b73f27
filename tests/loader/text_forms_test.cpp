#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "loader/ts_text_forms.h"

using namespace loader;

TEST(TextForms, NumbersInDecimalNotationOnly) {
  struct Case {
    const char* text;
    std::optional<double> expected;
  };
  const Case cases[] = {
      {"3", 3},     {"3.0", 3},    {"-2.5e-1", -0.25}, {"+4", 4},   {" 7\t", 7}, {".5", 0.5},
      {"1.", 1},    {"1E2", 100},  {"", {}},           {"abc", {}}, {"inf", {}}, {"nan", {}},
      {"0x10", {}}, {"1e999", {}}, {"-", {}},          {"1e", {}},  {"1 2", {}}, {"3abc", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ts_numberFromString(c.text), c.expected) << c.text;
}

TEST(TextForms, NumbersConvertExactlyLikeTheStandardLibrary) {
  // Short decimals take a quicker road; it must round exactly as strtod does.
  const char* formats[] = {"%.0f", "%.1f", "%.3f", "%.7f", "%.15g", "%.17g"};
  for (const char* format : formats)
    for (double x = -1000.123; x < 1000; x += 7.77) {
      char text[64];
      std::snprintf(text, sizeof text, format, x);
      ASSERT_EQ(ts_numberFromString(text), std::strtod(text, nullptr)) << text;
    }
  for (const char* text :
       {"0.1", "0.3", "123456789012345", "0.000000000000001", "9007199254740993"})
    EXPECT_EQ(ts_numberFromString(text), std::strtod(text, nullptr)) << text;
}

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
  auto c = ts_colorFromString("{{1, 0.5}, {0.25, 0}}");
  ASSERT_TRUE(c);
  EXPECT_FLOAT_EQ(c->r, 1);
  EXPECT_FLOAT_EQ(c->g, 0.5f);
  EXPECT_FLOAT_EQ(c->b, 0.25f);
  EXPECT_FLOAT_EQ(c->a, 0);
}
