/*
 * Tests the text form of tables: splitting at separators, writing numbers, and the round trip
 * through encode() and decode(). Numbers are written with 14 digits, so a round trip is exact only
 * for values that fit in them.
 */
#include "persistence/table_text.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zumbo;
using table_text::decode;
using table_text::encode;

namespace {

struct SplitCase {
  std::string text;
  std::vector<std::string_view> pieces;
};

TEST(TableSplit, DropsOnlyALeadingEmptyPieceAndAnEmptyRest) {
  // "~~" shows both rules at once: the leading empty piece and the empty rest are dropped, which
  // leaves the one empty piece between the separators.
  const SplitCase cases[] = {
      {"a~b~", {"a", "b"}}, {"~a", {"a"}}, {"a~~b", {"a", "", "b"}}, {"", {}}, {"~", {}},
      {"~~", {""}},         {"a", {"a"}},  {"a~b", {"a", "b"}},
  };
  for (const auto& c : cases) EXPECT_EQ(table_text::split(c.text, '~'), c.pieces) << c.text;
}

TEST(TableNumbers, WritesFourteenSignificantDigits) {
  // The last value has 15 digits and lies exactly between two 14-digit results, so it rounds to
  // the even digit 4.
  const std::pair<double, std::string> cases[] = {
      {3, "3"},        {0.6, "0.6"},   {86400, "86400"}, {1.0 / 3, "0.33333333333333"},
      {1e20, "1e+20"}, {-2.5, "-2.5"}, {0, "0"},         {123456789012345.0, "1.2345678901234e+14"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(table_text::numberText(value), text);
}

TEST(TableText, WritesPlainAndNestedEntries) {
  Table table{{std::string("music"), 0.6}, {std::string("on"), true}};
  table[1.0] = SubTable{{std::string("star1"), 0.0}};
  // Numbers order before texts.
  EXPECT_EQ(encode(table), "1:star1=0~music=0.6~on=true~");
}

TEST(TableText, RoundTripKeepsKeysAndValuesOfEveryKind) {
  Table table{
      {std::string("name"), std::string("level01")},
      {std::string("volume"), 0.2},
      {std::string("ready"), true},
      {std::string("gone"), false},
      {0.25, 86400.0},
      {3.0, SubTable{{std::string("star1"), 1.0}, {2.0, std::string("two")}}},
  };
  Table read = decode(encode(table));
  EXPECT_EQ(read, table);
  // A nested map under 3 comes back keyed by the number 3 with a text subkey.
  ASSERT_TRUE(std::holds_alternative<SubTable>(read.at(3.0)));
  EXPECT_EQ(std::get<SubTable>(read.at(3.0)).at(std::string("star1")), TableScalar(1.0));
  EXPECT_EQ(read.at(std::string("volume")), TableValue(0.2));
  // Numbers come back as the 14 digits that were written.
  EXPECT_EQ(decode(encode({{std::string("third"), 1.0 / 3}})).at(std::string("third")),
            TableValue(0.33333333333333));
}

TEST(TableText, EntryOrderDoesNotMatter) {
  EXPECT_EQ(decode("music=0.6~sound=0.8~"), decode("sound=0.8~music=0.6~"));
  // Entries of one record need not be adjacent: the second "1:" adds b to record 1 instead of
  // replacing it.
  EXPECT_EQ(decode("1:a=1~2:a=2~1:b=3~"), decode("1:b=3~2:a=2~1:a=1~"));
}

TEST(TableText, RandomBytesNeverBreakTheReader) {
  unsigned state = 7;
  for (int round = 0; round < 500; ++round) {
    std::string text;
    for (int i = 0; i < 64; ++i) {
      // The fixed start value makes a failure repeatable. Unsigned overflow wraps by definition,
      // and the shift by 16 avoids the low bits, which repeat quickly in this kind of generator.
      state = state * 1103515245u + 12345u;
      const char alphabet[] = {'~', ':', '=', '1', 'a', ' ', '\0', '\xff', 'x', '.'};
      text += alphabet[(state >> 16) % sizeof alphabet];
    }
    // Tables are compared, not texts, because entries that decode() dropped cannot come back.
    Table table = decode(text);
    // Whatever was read writes back to a text that reads the same.
    EXPECT_EQ(decode(encode(table)), table) << round;
  }
}

}  // namespace
