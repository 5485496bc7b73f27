/*
 * Opens the pause menu on a headless game and checks the texts it draws and the codes its buttons
 * send. The level, run and console are put in place before the screen is made, and the slide runs
 * out before a button is tapped. The codes land in one list that the tests compare and, between
 * rows, clear.
 */
#include "ui/pause_menu.h"

#include "console/console.h"
#include "screen_fixture.h"

using namespace zumbo;
using namespace zumbo::screen_testing;

namespace {

class PauseMenuTest : public ::testing::Test, public ScreenFixture {
 protected:
  // Level n paused with `secondsLeft` on the clock and `score` points.
  std::shared_ptr<PauseMenu> pause(int n, int secondsLeft = 0, int score = 0) {
    game.curr_level = n;
    // n must be a level of the table, since the record is used without a null check.
    const LevelRecord* record = levels::record(n);
    game.run = LevelRun({.balls = record->lives, .seconds = record->time_to_finish, .powerUps = {0, 0, 0, 0}});
    game.console = Console::create(game, [] {});
    // The run begins with the level's full time; the clock and score a test asks for are then
    // written over it.
    game.run.secondsLeft = secondsLeft;
    game.run.score = score;
    // The menu moves this name to previous_scene when it opens, which the first test reads back.
    game.current_scene = "game";
    auto screen = Screen::make<PauseMenu>(game, [this](int code) { codes.push_back(code); });
    screen->slideIn();
    settle();
    return screen;
  }
  void win(int n, int s1, int s2, int s3) {
    game.store.setLevelInfo(
        {.id = n, .level_unlocked = 1, .total_score = 100, .star1 = s1, .star2 = s2, .star3 = s3});
  }
  static bool shows(const PauseMenu& menu, const std::string& text) {
    return textsOf(*menu.group()).count(text) > 0;
  }
  // Where a text line is anchored (its vertical centre).
  static double yOf(const PauseMenu& menu, const std::string& text) {
    auto found = textObjects(*menu.group(), text);
    // Among the layers that repeat a text, the last one found is the top one; -1 stands for a text
    // that is not there.
    return found.empty() ? -1 : found.back()->y;
  }

  std::vector<int> codes;
};

}  // namespace

TEST_F(PauseMenuTest, ShowsTimeScoreAndTheLevelsTask) {
  auto menu = pause(1, 3, 1234567);
  EXPECT_EQ(game.current_scene, "pause_menu");
  EXPECT_EQ(game.previous_scene, "game");
  EXPECT_TRUE(shows(*menu, ": : :  LEVEL 1 PAUSED  : : :"));
  EXPECT_TRUE(shows(*menu, "Remaining Time: 3/5 seconds"));
  EXPECT_TRUE(shows(*menu, "Score: 1,234,567"));
  EXPECT_TRUE(shows(*menu, "Roll the ball to collect all stars "));
  EXPECT_TRUE(shows(*menu, "and enter the teleport"));
  EXPECT_TRUE(shows(*menu, "RESUME PLAYING"));
  ASSERT_TRUE(menu->goalsPlate);
  // The whole set is compared, so a missing text and an extra one both fail.
  EXPECT_EQ(textsOf(*menu->goalsPlate),
            (std::set<std::string>{"Win in 5 s", "No power-up", "No ball lost"}))
      << "what the three stars ask, with this level's time";
}

TEST_F(PauseMenuTest, ALevelWithOneTaskLineShowsItLower) {
  auto two = pause(1);
  double twoLines = yOf(*two, "Roll the ball to collect all stars ");
  two->destroy();
  auto one = pause(2);
  // y grows downwards, so a difference of +10 means the single line stands lower.
  EXPECT_DOUBLE_EQ(yOf(*one, "Jump over the obstacles") - twoLines, 10);
  EXPECT_TRUE(shows(*one, "")) << "an empty second line";
}

TEST_F(PauseMenuTest, HintNamesTheNextGoalOfTheLevel) {
  struct Case {
    const char* what;
    std::function<void()> progress;
    int level;
    const char* hint;
  };
  int last = levels::count();
  // In the rows lost after a win, the second setLevelInfo names no stars. On level 1 the hint
  // still asks for time, so the earlier win has to be remembered; on the last level no next one
  // can be open, and the general hint stays.
  for (const auto& c : std::vector<Case>{
           {"never won, next locked", [] {}, 1, "Can you finish the stage?"},
           {"lost after a win", [&] { win(1, 1, 1, 1), game.store.setLevelInfo({.id = 1}); }, 1,
            "Can you finish the stage in time?"},
           {"one star", [&] { win(1, 1, 0, 0); }, 1,
            "Can you finish the stage without any powerups?"},
           {"two stars", [&] { win(1, 1, 1, 0); }, 1,
            "Can you finish the stage without any casualties?"},
           {"three stars", [&] { win(1, 1, 1, 1); }, 1, "Can you break highscore?"},
           {"last level lost after a win",
            [&] { win(last, 1, 1, 1), game.store.setLevelInfo({.id = last}); }, last,
            "Can you finish the stage?"},
       }) {
    // Without this, the stars won in one row would still be stored in the next.
    game.store.clearAllLevels();
    c.progress();
    auto menu = pause(c.level);
    EXPECT_TRUE(shows(*menu, c.hint)) << c.what;
    menu->destroy();
  }
}

TEST_F(PauseMenuTest, ButtonsSendTheirCodes) {
  struct Case {
    ButtonPtr PauseMenu::*button;
    int code;
  };
  for (const auto& c : {Case{&PauseMenu::resumeButton, 1}, Case{&PauseMenu::restartButton, 2},
                        Case{&PauseMenu::levelSelectButton, 3}, Case{&PauseMenu::optionsButton, 4},
                        Case{&PauseMenu::mainMenuButton, 5}}) {
    // Codes of the row before are dropped, so the comparison also catches a button that sends its
    // code twice.
    codes.clear();
    auto menu = pause(1);
    tap((*menu).*c.button);
    EXPECT_EQ(codes, std::vector<int>{c.code});
    EXPECT_TRUE(menu->logo->isVisible) << "only the close button hides the logo";
    menu->destroy();
  }
}

TEST_F(PauseMenuTest, CloseHidesTheLogoAtOnceAndResumes) {
  auto menu = pause(1);
  tap(menu->buttonClose);
  // The same code as the resume button's; hiding the logo is the difference between the two.
  EXPECT_EQ(codes, std::vector<int>{1});
  EXPECT_FALSE(menu->logo->isVisible);
}

TEST_F(PauseMenuTest, WithoutAConsoleTimeAndScoreReadZero) {
  // The helper is not used here because it would create a console.
  game.curr_level = 1;
  auto menu = Screen::make<PauseMenu>(game, [](int) {});
  EXPECT_TRUE(shows(*menu, "Remaining Time: 0/5 seconds"));
  EXPECT_TRUE(shows(*menu, "Score: 0"));
}
