/*
 * Checks the text form of a replay in both directions, without running the game. parseReplay gives
 * either a replay or a list of errors with line numbers, and writeReplay turns a replay back into
 * text that must parse to an equal one. One sample with all sorts of lines covers the good path;
 * tables of small bad texts, passed through expectRefused, cover the refusals. The tests match
 * parts of the messages, so a reworded message may need a change here.
 */
#include <gtest/gtest.h>

#include "app/replay.h"

using namespace zumbo;

namespace {

// Besides the kinds of events, the sample mixes in what the reader must put up with: a comment
// ahead of the header, comments after events, a blank line, one line ending in \r\n, a hash in
// mixed case, a number written as 1e2, and several events on the same tick.
const char* kGood =
    "# a run of level 2, recorded by hand\n"
    "zumbo-replay 1\n"
    "version v. 1.23\n"
    "seed 18446744073709551615\n"
    "level 2\n"
    "level-sha256 ABCDEF0123456789abcdef0123456789abcdef0123456789abcdef0123456789\n"
    "alerts drawn\n"
    "\n"
    "0 down 10 20.5   # the finger lands on the ball\r\n"
    "2 down 50 60 finger 2   # and a second one beside it\n"
    "4 move -3.25 1e2\n"
    "4 up 7 8\n"
    "5 up 51 61 finger 2\n"
    "9 key left shift down\n"
    "9 key back up\n"
    "12 alert 2\n"
    "20 focus lost\n"
    "21 pad a down\n"
    "21 axis leftx -0.35\n"
    "22 pad dpup up\n"
    "30 end\n";

// The text is no replay, and one of its errors is on `line` and says `says`.
void expectRefused(const std::string& text, int line, const std::string& says) {
  // The errors are searched for one that fits, since a text may have more than one. On a failure
  // only the first error is printed, which may be a different one from the error expected.
  ParsedReplay parsed = parseReplay(text);
  EXPECT_FALSE(parsed.replay) << text;
  bool found = false;
  for (const auto& e : parsed.errors)
    found = found || (e.line == line && e.message.find(says) != std::string::npos);
  EXPECT_TRUE(found) << text << " -> "
                     << (parsed.errors.empty() ? "no error"
                                               : std::to_string(parsed.errors[0].line) + ": " +
                                                     parsed.errors[0].message);
}

}  // namespace

TEST(ReplayText, ReadsEveryKindOfLineAndWritesItBackEqual) {
  ParsedReplay parsed = parseReplay(kGood);
  // The message after << is evaluated only when the check fails, so errors[0] is not touched while
  // the list is empty.
  ASSERT_TRUE(parsed.errors.empty()) << parsed.errors[0].line << ": " << parsed.errors[0].message;
  const Replay& r = *parsed.replay;
  EXPECT_EQ(r.version, "v. 1.23");
  // This is 2^64 - 1, the largest 64-bit seed; reading it through a signed number or a double
  // would change it.
  EXPECT_EQ(r.seed, 18446744073709551615ull);
  EXPECT_EQ(r.level, 2);
  // The sample's hash begins with capitals and comes out in lower case, so two spellings of one
  // hash compare equal.
  EXPECT_EQ(r.levelSha256, "abcdef0123456789abcdef0123456789abcdef0123456789abcdef0123456789");
  EXPECT_EQ(r.endTick, 30);
  EXPECT_TRUE(r.alertsDrawn);
  // Fields left out keep their defaults, so a touch without 'finger N' must parse to the default
  // finger. For 'key left shift down' the last word is the action and the words before it are the
  // name.
  std::vector<ReplayItem> expected = {
      {.tick = 0, .action = ReplayAction::Down, .x = 10, .y = 20.5},
      {.tick = 2, .action = ReplayAction::Down, .x = 50, .y = 60, .finger = 2},
      {.tick = 4, .action = ReplayAction::Move, .x = -3.25, .y = 100},
      {.tick = 4, .action = ReplayAction::Up, .x = 7, .y = 8},
      {.tick = 5, .action = ReplayAction::Up, .x = 51, .y = 61, .finger = 2},
      {.tick = 9, .action = ReplayAction::KeyDown, .key = "left shift"},
      {.tick = 9, .action = ReplayAction::KeyUp, .key = "back"},
      {.tick = 12, .action = ReplayAction::Alert, .button = 2},
      {.tick = 20, .action = ReplayAction::FocusLost},
      {.tick = 21, .action = ReplayAction::PadDown, .key = "a"},
      {.tick = 21, .action = ReplayAction::Axis, .key = "leftx", .value = -0.35},
      {.tick = 22, .action = ReplayAction::PadUp, .key = "dpup"},
  };
  EXPECT_EQ(r.items, expected);

  // The parsed values are compared and not the text, because the sample's comments, blank line and
  // number spellings are not part of a Replay.
  std::string written = writeReplay(r);
  EXPECT_EQ(written.substr(0, written.find('\n')), "zumbo-replay 1");
  ParsedReplay again = parseReplay(written);
  ASSERT_TRUE(again.replay);
  EXPECT_EQ(*again.replay, r);
}

TEST(ReplayText, AReplayWithoutLevelStartsAtLaunchAndMayBeEmpty) {
  // The shortest replay there is: the three header lines it needs and an end at tick 0. It has
  // nothing to normalise, so here the written text must equal the text read.
  ParsedReplay parsed = parseReplay("zumbo-replay 1\nversion v. 1.23\nseed 7\n0 end\n");
  ASSERT_TRUE(parsed.replay);
  EXPECT_FALSE(parsed.replay->level);
  EXPECT_TRUE(parsed.replay->items.empty());
  EXPECT_EQ(parsed.replay->endTick, 0);
  EXPECT_EQ(writeReplay(*parsed.replay), "zumbo-replay 1\nversion v. 1.23\nseed 7\n0 end\n");
}

TEST(ReplayText, BadLinesAreReportedWithTheirNumbersAndNoReplayResults) {
  struct Case {
    const char* body;  // after a good header of three lines
    int line;
    const char* says;
  };
  const Case cases[] = {
      {"5 jump 1 2\n9 end\n", 4, "no replay event"},
      {"5 down 1\n9 end\n", 4, "takes X and Y"},
      {"5 down 1 nan\n9 end\n", 4, "numbers"},
      {"5 down 1 1e9\n9 end\n", 4, "numbers"},
      {"5 move 1 2\n9 end\n", 4, "without the finger down"},
      {"5 down 1 2\n6 down 1 2\n9 end\n", 5, "already down"},
      {"5 down 1 2 finger 3\n6 down 1 2 finger 3\n9 end\n", 5, "finger 3 is already down"},
      {"5 down 1 2\n6 up 1 2 finger 1\n9 end\n", 5, "without finger 1 down"},
      {"5 down 1 2 finger 1\n6 up 1 2\n9 end\n", 5, "without the finger down"},
      {"5 down 1 2 finger 0\n9 end\n", 4, "from 1"},
      {"5 down 1 2 finger -2\n9 end\n", 4, "from 1"},
      {"5 down 1 2 finger\n9 end\n", 4, "'finger N'"},
      {"5 down 1 2 thumb 2\n9 end\n", 4, "'finger N'"},
      {"5 down 1 2\n4 up 1 2\n9 end\n", 5, "go back"},
      {"-1 down 1 2\n9 end\n", 4, "from 0"},
      {"5 key down\n9 end\n", 4, "NAME"},
      {"5 key a sideways\n9 end\n", 4, "'down' or 'up'"},
      {"5 alert 4\n9 end\n", 4, "1 to 3"},
      {"5 alert\n9 end\n", 4, "1 to 3"},
      {"5 focus gained\n9 end\n", 4, "'focus' takes 'lost'"},
      {"5 pad a\n9 end\n", 4, "button NAME and down or up"},
      {"5 pad left shoulder down\n9 end\n", 4, "button NAME and down or up"},
      {"5 pad a pressed\n9 end\n", 4, "'down' or 'up'"},
      {"5 axis leftx\n9 end\n", 4, "NAME and a VALUE"},
      {"5 axis leftx 1.5\n9 end\n", 4, "-1 to 1"},
      {"5 axis leftx nan\n9 end\n", 4, "-1 to 1"},
      {"5 down 1 2\n5 end\n", 5, "never play"},
      {"9 end\n10 down 1 2\n", 5, "after the end"},
      {"9 end now\n", 4, "nothing more"},
      {"5 down 1 2\n", 4, "no end line"},
      {"5 down 1 2\nseed 3\n9 end\n", 5, "before the first event"},
      {"seed 4\n9 end\n", 4, "second 'seed'"},
      {"level 0\n9 end\n", 4, "from 1"},
      {"level 2\n9 end\n", 5, "without its 'level-sha256'"},
      {"level 2\nlevel-sha256 12ab\n9 end\n", 5, "64 hexadecimal"},
      {"hello world\n9 end\n", 4, "not a replay line"},
      {"alerts native\n9 end\n", 4, "'alerts' takes 'drawn'"},
  };
  for (const auto& c : cases)
    expectRefused(std::string("zumbo-replay 1\nversion v. 1.23\nseed 1\n") + c.body, c.line,
                  c.says);
}

TEST(ReplayText, TheHeaderAndItsFieldsAreRequired) {
  struct Case {
    const char* text;
    int line;
    const char* says;
  };
  const Case cases[] = {
      {"", 0, "empty"},
      {"# only a comment\n", 1, "empty"},
      {"seed 1\n0 end\n", 1, "first line must be 'zumbo-replay 1'"},
      {"zumbo-replay 2\nversion v. 1.23\nseed 1\n0 end\n", 1, "format 2"},
      {"zumbo-replay 1\nseed 1\n0 end\n", 3, "no 'version'"},
      {"zumbo-replay 1\nversion v. 1.23\n0 end\n", 3, "no 'seed'"},
      {"zumbo-replay 1\nversion\nseed 1\n0 end\n", 2, "needs the game's version"},
      {"zumbo-replay 1\nversion v\nseed -1\n0 end\n", 3, "seed must be"},
  };
  for (const auto& c : cases) expectRefused(c.text, c.line, c.says);
}

TEST(ReplayText, EveryBadLineIsReportedNotOnlyTheFirst) {
  ParsedReplay parsed =
      parseReplay("zumbo-replay 1\nversion v\nseed 1\n1 fly\n2 down x y\n3 alert 9\n9 end\n");
  // Exactly three: the good lines around the bad ones must add no errors of their own. It is an
  // ASSERT because the lines below index the list.
  ASSERT_EQ(parsed.errors.size(), 3u);
  EXPECT_EQ(parsed.errors[0].line, 4);
  EXPECT_EQ(parsed.errors[1].line, 5);
  EXPECT_EQ(parsed.errors[2].line, 6);
}

TEST(ReplayText, KeyNamesAReplayLineCanCarry) {
  // A name must come back the same after being written into a line and split into words again.
  // Single spaces inside survive that; a leading or double space would be lost, '#' begins a
  // comment, and a line break ends the line.
  EXPECT_TRUE(isReplayKeyName("back"));
  EXPECT_TRUE(isReplayKeyName("left shift"));
  EXPECT_FALSE(isReplayKeyName(""));
  EXPECT_FALSE(isReplayKeyName("#"));
  EXPECT_FALSE(isReplayKeyName(" a"));
  EXPECT_FALSE(isReplayKeyName("a  b"));
  EXPECT_FALSE(isReplayKeyName("a\nb"));
}
