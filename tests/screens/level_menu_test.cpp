/*
 * Opens the level menu as the board shown after a run and checks its texts, stars, sounds, buttons
 * and prompts. A test first stores a run with win() or lose(), then opens the board through
 * fromLevel(), which sets the level and the scene it comes from; the codes its buttons send
 * collect in one list. Time comes from a member the tests move forward, so the daily limit on the
 * rating prompt can be checked without waiting. Alerts are looked at after a further tick.
 */
#include "ui/level_menu.h"

#include "screen_fixture.h"

using namespace zumbo;
using namespace zumbo::screen_testing;

namespace {

constexpr double kNow = 1'700'000'000;

// The phone's free edition: the one that asks for a rating.
class LevelMenuTest : public ::testing::Test, public ScreenFixture {
 protected:
  LevelMenuTest() : ScreenFixture({.flags = phoneFreeEdition()}) {
    // The clock reads the member at each call, so adding to now in a test moves the engine's wall
    // time at once.
    rt.engine().system().setWallClock([this] { return now; });
    rt.engine().system().setReachability([] { return true; });
    // The store opened before the clock was set; start its prompt as a fresh store would now.
    game.store.setRateDialog(1, static_cast<std::int64_t>(kNow) - 86400);
  }

  // Sliding in and settling come before any check, so the tests tap a board at rest. The growing
  // of the stars is tested on a board made without this helper.
  std::shared_ptr<LevelMenu> open(bool levelFinished) {
    auto screen = Screen::make<LevelMenu>(
        game, [this](int code) { codes.push_back(code); }, levelFinished);
    screen->slideIn();
    settle();
    return screen;
  }
  // What the teleport stores for a won run of level n.
  void win(int n, int score, int secondsLeft, int ballsLeft, int s1, int s2, int s3) {
    // Each second and each ball left is worth 1,000: win(3, 1400, 7, 12, ...) stores 1,400 + 7,000
    // + 12,000 = 20,400. The high score is not set here, yet the board shows one, as the store
    // keeps it.
    game.store.setLevelInfo({.id = n,
                             .lives_left = ballsLeft,
                             .level_unlocked = 1,
                             .seconds_left = secondsLeft,
                             .time_bonus = secondsLeft * 1000,
                             .lives_bonus = ballsLeft * 1000,
                             .score_bonus = score,
                             .total_score = score + secondsLeft * 1000 + ballsLeft * 1000,
                             .star1 = s1,
                             .star2 = s2,
                             .star3 = s3});
  }
  // What the ball stores at a game over of level n.
  void lose(int n) { game.store.setLevelInfoFailed({.id = n}); }
  // The board comes straight from the level, as the scene flow shows it.
  std::shared_ptr<LevelMenu> fromLevel(int n, bool levelFinished) {
    // Both must be set before the board is made: it takes its level from the first, and the second
    // tells a run just played from a board opened again, which plays no sound and counts no loss.
    game.curr_level = n;
    game.current_scene = "game";
    return open(levelFinished);
  }
  bool shows(const LevelMenu& screen, const std::string& text) {
    return textsOf(*screen.group()).count(text) > 0;
  }
  int channel7Plays() { return rt.engine().audio().channelInfo(7).plays; }
  // When level n is the table's last, its board opens the congratulations first.
  void answerCongratulations() {
    // The alert is up only after a tick. It is answered only if its title matches, so the same
    // test works whether or not level n ends the table.
    rt.ticks(1);
    if (!rt.alerts().empty() && rt.alerts()[0].title == "Congratulations!") rt.answerAlert(1);
  }

  double now = kNow;
  std::vector<int> codes;
};

}  // namespace

TEST_F(LevelMenuTest, WonRunShowsItsBreakdownVerdictAndGrowingStars) {
  win(3, 1400, 7, 12, 1, 1, 0);
  auto board = fromLevel(3, true);
  EXPECT_EQ(game.current_scene, "level_menu");
  EXPECT_EQ(game.previous_scene, "game");
  EXPECT_TRUE(shows(*board, ": : :  LEVEL 3 COMPLETED  : : :"));
  // Two stars leave the third as the missed one, which is why the board gives the lost ball as the
  // reason and "win with every ball" as the goal.
  for (const char* text : {"Score:", "1,400", "Time bonus:", "7,000", "Balls bonus:", "12,000",
                           "TOTAL SCORE:", "20,400", "HIGHSCORE:", "EXCELLENT",
                           "A ball was lost:", "win with every ball"})
    EXPECT_TRUE(shows(*board, text)) << text;
  EXPECT_EQ(board->figures().stars, 2);
  ASSERT_EQ(board->wonStars.size(), 2u);
  EXPECT_TRUE(board->badge) << "the first win is a personal best";
  ASSERT_TRUE(rt.engine().audio().isAvailable());
  EXPECT_NE(rt.engine().audio().channelInfo(7).name.find("applause"), std::string::npos);
}

TEST_F(LevelMenuTest, WonStarsGrowPastTheirSizeAndSettle) {
  win(1, 200, 3, 20, 1, 1, 1);
  game.curr_level = 1;
  // Made without open(), whose settling would let the animation run on before the first check. The
  // star starts at half size, swells to about 1.15 after a second and rests at exactly 1 by 1.8
  // seconds.
  auto board = Screen::make<LevelMenu>(
      game, [](int) {}, true);
  ASSERT_EQ(board->wonStars.size(), 3u);
  auto star = board->wonStars[0];
  EXPECT_DOUBLE_EQ(star->xScale, 0.5);
  rt.advanceMs(1000);
  EXPECT_NEAR(star->xScale, 1.15, 0.02);
  rt.advanceMs(800);
  EXPECT_DOUBLE_EQ(star->xScale, 1);
  EXPECT_DOUBLE_EQ(star->yScale, 1);
}

TEST_F(LevelMenuTest, LostRunIsStoredAsZeroAndKeepsTheBestAndTheUnlocks) {
  win(2, 4000, 5, 10, 1, 1, 1);  // 19,000, three stars, level 3 opened
  // No failure is stored beforehand: showing the board as failed is enough to clear the run's
  // figures.
  auto board = fromLevel(2, false);
  EXPECT_TRUE(shows(*board, ": : :  LEVEL 2 FAILED  : : :"));
  EXPECT_TRUE(shows(*board, "NOT ENOUGH"));
  EXPECT_TRUE(shows(*board, "the stage?"));
  EXPECT_TRUE(shows(*board, "19,000")) << "the high score stays";
  EXPECT_EQ(board->figures().total_score, 0);
  EXPECT_EQ(board->figures().time_bonus, 0);
  EXPECT_TRUE(board->wonStars.empty());
  EXPECT_FALSE(board->badge);
  EXPECT_TRUE(board->isNextLevelAvailable()) << "level 3 stays open";
  // Of the seven values from index 7 on, the three zeros are the run's stars; the four ones are
  // the next level's unlock and the three stars ever won.
  auto stored = game.store.getLevelInfo(2);
  EXPECT_EQ(std::vector<int>(stored.begin() + 7, stored.end()),
            (std::vector<int>{0, 0, 0, 1, 1, 1, 1}))
      << "stars of the run cleared, next level and stars ever won kept";
  ASSERT_TRUE(rt.engine().audio().isAvailable());
  EXPECT_NE(rt.engine().audio().channelInfo(7).name.find("level_failed"), std::string::npos);
}

TEST_F(LevelMenuTest, VerdictFollowsTheStarsOfTheRun) {
  struct Case {
    int secondsLeft, s1, s2, s3;
    const char* verdict;
    std::size_t wonStars;
    const char* why;  // the missed star and its reason, with level 1's five seconds
  };
  // Stars count in order up to the first one missed. With 1, 0, 1 the third does not count and one
  // star is left; with no seconds left the first is missed, so the other two are lost as well.
  for (const auto& c :
       {Case{0, 0, 1, 1, "JUST ENOUGH", 0, "5 s for a star"},  // time ran out: no star counts
        Case{4, 1, 0, 1, "GOOD JOB", 1, "A power-up was used:"},
        Case{4, 1, 1, 0, "EXCELLENT", 2, "A ball was lost:"},
        Case{4, 1, 1, 1, "BRILLIANT", 3, "You have finished"}}) {
    win(1, 600, c.secondsLeft, 20, c.s1, c.s2, c.s3);
    auto board = fromLevel(1, true);
    EXPECT_TRUE(shows(*board, c.verdict)) << c.verdict;
    EXPECT_TRUE(shows(*board, c.why)) << c.verdict;
    EXPECT_EQ(board->wonStars.size(), c.wonStars) << c.verdict;
    if (c.secondsLeft == 0) {
      EXPECT_EQ(board->figures().time_bonus, 0);
    }
    // Removed before the next case opens its own board.
    board->destroy();
  }
}

TEST_F(LevelMenuTest, PersonalBestBadgeWhenTheRunEqualsTheBest) {
  win(1, 1000, 2, 3, 1, 0, 0);  // 6,000
  fromLevel(1, true)->destroy();
  win(1, 1000, 2, 3, 1, 0, 0);  // the same total again
  EXPECT_TRUE(fromLevel(1, true)->badge);
  // This run totals 0 + 2,000 + 3,000 = 5,000, below the stored 6,000.
  win(1, 0, 2, 3, 1, 0, 0);  // lower
  EXPECT_FALSE(fromLevel(1, true)->badge);
}

TEST_F(LevelMenuTest, ButtonsSendTheirCodesOnce) {
  win(1, 100, 2, 3, 1, 0, 0);
  auto board = fromLevel(1, true);
  tap(board->mainMenuButton);
  tap(board->levelSelectButton);
  tap(board->retryButton);
  tap(board->nextButton);
  tap(board->quickNextButton);
  // Both next buttons send 1. Each button is used up on its own: the four others still answer
  // after the first has been tapped, but a second tap on retry adds nothing.
  EXPECT_EQ(codes, (std::vector<int>{4, 3, 2, 1, 1}));
  tap(board->retryButton);
  EXPECT_EQ(codes.size(), 5u) << "single-use";
}

TEST_F(LevelMenuTest, NextLevelDisabledWhileItIsLocked) {
  // No win has been stored, so nothing has opened level 2. Both next buttons stay silent, and the
  // large one shows its disabled picture.
  auto board = fromLevel(1, false);  // level 2 still locked
  EXPECT_FALSE(board->isNextLevelAvailable());
  tap(board->nextButton);
  tap(board->quickNextButton);
  EXPECT_TRUE(codes.empty());
  EXPECT_NE(board->nextButton->options().defaultSrc.find("_1-4"), std::string::npos);
}

// Lost three times in a row, a level may be skipped: the next one opens, this one stays unwon.
TEST_F(LevelMenuTest, ThreeLossesInARowOfferToSkipToTheNextLevel) {
  // Goes through a lost run in the game's order: the failure is stored, then the board comes up
  // from the level.
  auto lost = [this](int n) {
    lose(n);
    return fromLevel(n, false);
  };
  for (int loss = 1; loss <= 2; ++loss) {
    auto board = lost(4);
    EXPECT_FALSE(board->isSkipOffered()) << "loss " << loss;
    board->destroy();
  }
  // One loss of level 3 breaks the streak, so the two losses of level 4 that follow count as 1 and
  // 2. The win below ends that streak too.
  lost(3)->destroy();  // another level lost between: the count starts again
  lost(4)->destroy();
  lost(4)->destroy();
  win(2, 100, 2, 3, 0, 0, 0);
  EXPECT_EQ(game.store.playMemory().losses_in_a_row, 0) << "a win ends the streak";
  for (int loss = 1; loss <= 2; ++loss) lost(4)->destroy();
  game.current_scene = "level_selector";
  EXPECT_FALSE(open(false)->isSkipOffered()) << "a board shown again counts no loss";
  // Level 4 has been lost six times by now without an offer, because the streak never passed 2.
  // This loss is the third in a row.
  auto board = lost(4);
  ASSERT_TRUE(board->isSkipOffered());
  EXPECT_TRUE(shows(*board, "Stuck? Skip to"));
  EXPECT_EQ(game.store.levelProgress(5).level_unlocked, 0) << "nothing opens before the player asks";
  // The tap does the unlocking. It sends the ordinary code for the next level, so whoever receives
  // it needs no special case for a skip.
  tap(board->nextButton);
  EXPECT_EQ(codes, std::vector<int>{LevelMenu::kNextLevel});
  EXPECT_EQ(game.store.levelProgress(5).level_unlocked, 1) << "level 5 opened";
  auto skipped = game.store.levelProgress(4);
  EXPECT_EQ(skipped.old_star1 + skipped.old_star2 + skipped.old_star3, 0)
      << "no star for a skipped level";
  EXPECT_EQ(skipped.high_score, 0) << "and it stays unwon";
}

TEST_F(LevelMenuTest, LastLevelIsCongratulatedAndHasNoNextLevel) {
  // Answered "No Thanks" before: the prompt after level 9 has tests of its own.
  game.store.setRateDialog(3, static_cast<std::int64_t>(kNow));
  // Taken from the table, so the test holds for any number of levels.
  int last = levels::count();
  win(last, 100, 0, 1, 0, 0, 0);
  auto board = fromLevel(last, true);
  EXPECT_FALSE(board->isNextLevelAvailable());
  rt.ticks(1);
  ASSERT_EQ(rt.alerts().size(), 1u);
  EXPECT_EQ(rt.alerts()[0].title, "Congratulations!");
  EXPECT_EQ(rt.alerts()[0].buttons, std::vector<std::string>{"OK"});
  EXPECT_TRUE(rt.answerAlert(1));
  tap(board->nextButton);
  EXPECT_TRUE(codes.empty());
}

TEST_F(LevelMenuTest, ShownAgainFromTheSelectorItPlaysNoSound) {
  win(1, 100, 2, 3, 1, 0, 0);
  fromLevel(1, true)->destroy();
  // Read after the first board, which did play its sound; the reopened one must leave the count as
  // it is.
  int plays = channel7Plays();
  game.current_scene = "level_selector";
  auto board = open(true);
  EXPECT_EQ(game.previous_scene, "level_selector");
  EXPECT_EQ(channel7Plays(), plays);
  EXPECT_TRUE(shows(*board, "5,100")) << "the same figures";
}

TEST_F(LevelMenuTest, NoRatePromptBeforeLevelTen) {
  win(3, 100, 2, 3, 1, 1, 1);
  auto board = fromLevel(3, true);
  // The badge is checked first, so that a missing prompt is down to the level number and not to a
  // run that was no personal best.
  ASSERT_TRUE(board->badge);
  rt.ticks(1);
  EXPECT_TRUE(rt.alerts().empty());
}

TEST_F(LevelMenuTest, RatePromptAtMostOnceADayAndNeverAfterAnAnswer) {
  if (levels::count() < 10) GTEST_SKIP() << "the level table ends before level 10";
  // Counts by message, so an alert of another kind does not pass for a rating prompt.
  auto prompts = [this] {
    rt.ticks(1);
    std::size_t n = 0;
    for (const auto& alert : rt.alerts()) n += alert.message == "Rate Zumbo";
    return n;
  };
  auto personalBest = [this](int score) {
    // The score rises with each call, 100 to 400, which makes every run a new personal best; only
    // the date and the earlier answer can then hold the prompt back.
    win(10, score, 1, 1, 1, 0, 0);
    auto board = fromLevel(10, true);
    answerCongratulations();
    return board;
  };
  personalBest(100);
  ASSERT_EQ(prompts(), 1u);
  EXPECT_EQ(rt.alerts()[0].buttons,
            (std::vector<std::string>{"Rate Zumbo", "No Thanks", "Remind me later"}));
  EXPECT_TRUE(rt.answerAlert(3));  // remind me later
  EXPECT_EQ(game.store.getRateDialog().rate_dialog_choice, 1);
  now += 86399;
  personalBest(200);
  EXPECT_EQ(prompts(), 0u) << "not within a day";
  // This makes 86,400 seconds since "Remind me later". The board shown a second earlier did not
  // restart the wait.
  now += 1;
  personalBest(300);
  ASSERT_EQ(prompts(), 1u);
  EXPECT_TRUE(rt.answerAlert(2));  // no thanks
  EXPECT_EQ(game.store.getRateDialog().rate_dialog_choice, 3);
  // Ten days on, the time limit is long past, so it is the stored refusal that keeps the prompt
  // away.
  now += 10 * 86400;
  personalBest(400);
  EXPECT_EQ(prompts(), 0u) << "never again";
}

TEST_F(LevelMenuTest, RatingOpensTheStorePage) {
  if (levels::count() < 10) GTEST_SKIP() << "the level table ends before level 10";
  win(10, 100, 1, 1, 1, 0, 0);
  fromLevel(10, true);
  answerCongratulations();
  rt.ticks(1);
  ASSERT_TRUE(rt.answerAlert(1));
  // The "Rate Zumbo" button stores choice 2 with the date of the answer and opens a single
  // address.
  EXPECT_EQ(game.store.getRateDialog().rate_dialog_choice, 2);
  EXPECT_EQ(game.store.getRateDialog().rate_dialog_first_show_date,
            static_cast<std::int64_t>(kNow));
  EXPECT_EQ(rt.engine().system().openedURLs().size(), 1u);
}
