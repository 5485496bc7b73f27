/*
 * Checks parseCommandLine from both sides: argument lists it must accept, with the fields they
 * fill, and lists it must refuse, with the message they give. The result carries either a command
 * or an error text, so the tests look at the command before reading its fields.
 */
#include <gtest/gtest.h>

#include "app/command_line.h"

using namespace zumbo;

TEST(CommandLine, ReadsEachFlagWithItsValue) {
  auto parsed =
      parseCommandLine({"--replay", "r.txt", "--headless", "--events", "-", "--screenshot",
                        "end.png", "--resources", "res", "--documents", "docs"});
  ASSERT_TRUE(parsed.command) << parsed.error;
  const CommandLine& c = *parsed.command;
  EXPECT_EQ(c.replay, "r.txt");
  EXPECT_TRUE(c.headless);
  EXPECT_EQ(c.events, "-");
  EXPECT_EQ(c.screenshot, "end.png");
  EXPECT_EQ(c.resources, "res");
  EXPECT_EQ(c.documents, "docs");

  // The scale is given together with a screenshot because it is refused alone, as the table in the
  // next test shows.
  parsed = parseCommandLine({"--screenshot", "big.png", "--scale", "2"});
  ASSERT_TRUE(parsed.command) << parsed.error;
  EXPECT_EQ(parsed.command->scale, 2);

  parsed = parseCommandLine({"--level", "4", "--record", "mine.replay"});
  ASSERT_TRUE(parsed.command);
  EXPECT_EQ(parsed.command->level, 4);
  EXPECT_EQ(parsed.command->record, "mine.replay");

  parsed = parseCommandLine({});
  ASSERT_TRUE(parsed.command);
  // Without its flag the level stays unset, which differs from any number.
  EXPECT_FALSE(parsed.command->level);
  EXPECT_TRUE(parseCommandLine({"-h"}).command->help);
  EXPECT_TRUE(parseCommandLine({"--version", "--bogus-ignored-after"}).error.size() > 0);
}

TEST(CommandLine, WrongFlagsValuesAndCombinationsAreRefused) {
  struct Case {
    std::vector<std::string> args;
    // A fragment of the message is enough, so the rest of the wording may change.
    const char* says;
  };
  // "-3" is taken as the value of --ticks and refused as such, not read as another flag. The last
  // case adds --screenshot so that the value 5 itself is the reason for refusal.
  const Case cases[] = {
      {{"--fly"}, "unknown option '--fly'"},
      {{"level"}, "unknown option"},
      {{"--level"}, "needs a value"},
      {{"--level", "0"}, "no value for --level"},
      {{"--level", "2x"}, "no value for --level"},
      {{"--ticks", "-3", "--screenshot", "a.png"}, "no value for --ticks"},
      {{"--replay", ""}, "no value for --replay"},
      {{"--level", "1", "--level", "2"}, "given twice"},
      {{"--headless"}, "needs --replay"},
      {{"--replay", "r", "--level", "2"}, "drop --level"},
      {{"--replay", "r", "--record", "w"}, "cannot go together"},
      {{"--record", "w", "--screenshot", "s.png"}, "needs a window"},
      {{"--ticks", "5"}, "before --screenshot"},
      {{"--scale", "2"}, "sizes the picture of --screenshot"},
      {{"--scale", "5", "--screenshot", "s.png"}, "no value for --scale"},
  };
  // Each case needs at least one argument, since the first one labels a failure.
  for (const auto& c : cases) {
    auto parsed = parseCommandLine(c.args);
    EXPECT_FALSE(parsed.command) << c.args[0];
    EXPECT_NE(parsed.error.find(c.says), std::string::npos) << c.args[0] << ": " << parsed.error;
  }
}
