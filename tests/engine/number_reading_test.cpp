/*
 * Feeds strings to readNumber and checks the optional it returns: a value when the whole text is
 * one finite number, empty otherwise. The first test lists accepted and refused spellings, the
 * second compares results with strtod for equality, without a tolerance.
 */
#include "engine/system/number_reading.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

using engine::readNumber;

TEST(NumberReading, DecimalOrHexadecimalWithSpacesAroundAndNothingElse) {
  struct Case {
    const char* text;
    std::optional<double> expected;
  };
  // Hexadecimal may carry a fraction and a binary exponent: 0x1.8p1 is 1.5 times 2, so 3. A
  // decimal too large for a double, such as 1e999, gives empty rather than infinity.
  const Case cases[] = {
      {"3", 3},      {"3.0", 3},     {"0.6", 0.6},     {"-2.5e-1", -0.25}, {"2.5E-1", 0.25},
      {"1e3", 1000}, {"+7", 7},      {".5", 0.5},      {"5.", 5},          {"86400", 86400},
      {" 7\t", 7},   {"\v5\n\f", 5}, {" 0x1A ", 26},   {"0x1F", 31},       {"-0x10", -16},
      {"0XfF", 255}, {"0x1.8p1", 3}, {"", {}},         {" ", {}},          {"abc", {}},
      {"inf", {}},   {"nan", {}},    {"infinity", {}}, {"0x", {}},         {"0x1g", {}},
      {"0x-1", {}},  {"1e", {}},     {"1 2", {}},      {"3abc", {}},       {"+-1", {}},
      {"--1", {}},   {"-", {}},      {".", {}},        {"1e999", {}},      {"level01", {}},
      {"true", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(readNumber(c.text), c.expected) << c.text;
}

TEST(NumberReading, RoundsExactlyLikeTheStandardLibrary) {
  // Short decimals take a quicker road; it must round exactly as strtod does.
  const char* formats[] = {"%.0f", "%.1f", "%.3f", "%.7f", "%.15g", "%.17g"};
  for (const char* format : formats)
    for (double x = -1000.123; x < 1000; x += 7.77) {
      char text[64];
      std::snprintf(text, sizeof text, format, x);
      ASSERT_EQ(readNumber(text), std::strtod(text, nullptr)) << text;
    }
  // 9007199254740993 is 2^53 + 1, which no double can hold, so it tests the rounding of a tie.
  for (const char* text :
       {"0.1", "0.3", "123456789012345", "0.000000000000001", "9007199254740993", "-0"})
    EXPECT_EQ(readNumber(text), std::strtod(text, nullptr)) << text;
}
