/*
 * Compares the engine's own number writing and reading with the standard library's, which serves
 * as the reference. The standard helpers wrap to_chars and from_chars in the same shape as the
 * functions under test, so results can be compared directly. Both tests share one set of sample
 * values, and the reading test adds texts that are malformed or at the edge of the format.
 */
#include "engine/system/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

// The browser build's library has no floating-point <charconv>; its stand-ins must write and
// read exactly what this library's <charconv> does, or its event logs and saves would differ.
namespace fallback = engine::charconv_fallback;

namespace {

// to_chars without a format gives the shortest text that reads back as the same double. It writes
// no terminating zero, so the string is built from the start and the returned end.
std::string standardShortest(double value) {
  char buffer[64];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string standardGeneral(double value, int precision) {
  char buffer[64];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general,
                           precision);
  return std::string(buffer, end.ptr);
}

std::optional<double> standardRead(std::string_view text, bool hex) {
  double value = 0;
  auto format = hex ? std::chars_format::hex : std::chars_format::general;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, format);
  // The whole text must be used up: "7 " stops after the digit and "0x1" in hex stops at the x, so
  // both give nothing. "1e999" is out of range and gives nothing either.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Positions, speeds, scores and times as the game logs them, and the awkward ones.
std::vector<double> sampleValues() {
  std::vector<double> values = {0, -0.0, 1, -1, 0.1, 0.5, 1.0 / 3, 2.0 / 3, 100, 1e15, 1e16,
                                1e17, 123456789012345678.0, 1e21, 1e22, 1e-5, 1e-4, 0.001,
                                0.0001234, 5e-324, 2.2250738585072014e-308,
                                std::numeric_limits<double>::max(), 191.16666666666669, 4.5e7,
                                0.30000000000000004, 1e100, -2.5e-7, 1234.5, 86400, 1e6, 1.5e6};
  // A fixed seed repeats the same numbers on each run, so a failure can be reproduced.
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> position(-2000, 2000);
  std::uniform_int_distribution<int> exponent(-30, 30);
  for (int i = 0; i < 3000; ++i) {
    values.push_back(position(random));
    values.push_back(std::round(position(random) * 100) / 100);
    // Scales by a power of ten from -30 to 30, to reach both plain and exponent notation.
    values.push_back(position(random) * std::pow(10.0, exponent(random)));
  }
  return values;
}

}  // namespace

TEST(NumberText, FallbackWritesWhatCharconvWrites) {
  for (double value : sampleValues()) {
    // ASSERT stops at the first difference, where thousands of values could otherwise each report
    // one.
    ASSERT_EQ(fallback::shortestText(value), standardShortest(value)) << value;
    ASSERT_EQ(fallback::generalText(value, 14), standardGeneral(value, 14)) << value;
    ASSERT_EQ(engine::shortestText(value), standardShortest(value)) << value;
  }
  // Infinities and NaN are checked apart from the samples, which are all finite.
  for (double odd : {HUGE_VAL, -HUGE_VAL, std::nan("")})
    EXPECT_EQ(fallback::shortestText(odd), standardShortest(odd));
}

TEST(NumberText, FallbackReadsWhatCharconvReads) {
  struct Case {
    const char* text;
    bool hex;
  };
  // Accepted and refused texts stand together, since the expected result is computed and not
  // listed. For example "1.8p1" in hex is 1.5 * 2 = 3, while "1p" lacks its exponent digits and
  // leaves the p unread.
  const Case cases[] = {
      {"3", false},      {"-2.5e-1", false}, {"2.5E+3", false}, {".5", false},   {"5.", false},
      {"1e", false},     {"+7", false},      {" 7", false},     {"7 ", false},   {"", false},
      {"-", false},      {".", false},       {"1e999", false},  {"inf", false},  {"0x10", false},
      {"1.2.3", false},  {"1e+", false},     {"--1", false},    {"1f", true},    {"1.8p1", true},
      {"-ff", true},     {"0x1", true},      {"g", true},       {"1p", true},    {"A.Bp-2", true},
      {"123456789012345678901234567890", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(fallback::readDouble(c.text, c.hex), standardRead(c.text, c.hex)) << c.text;
  for (double value : sampleValues()) {
    std::string text = standardShortest(value);
    ASSERT_EQ(fallback::readDouble(text, false), standardRead(text, false)) << text;
  }
}
