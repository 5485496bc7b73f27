#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "app/replay.h"
#include "app/replay_recorder.h"
#include "engine/testing/temp_dir.h"
#include "services/native_alert.h"
#include "shell_fixture.h"
#include "ui/alert_board.h"

using namespace zumbo;

namespace {

class AlertBoardTest : public ::testing::Test, public ShellFixture {
 protected:
  void press(const std::string& key) {
    m_rt.key(key, engine::KeyPhase::Down);
    tick();
    m_rt.key(key, engine::KeyPhase::Up);
    tick();
  }
  const AlertBoards& boards() const { return *m_shell->alertBoards(); }
  // The back key on the main menu asks whether to leave; its board stands a tick later.
  void askToExit() {
    launchToMainMenu();
    press("back");
    ASSERT_EQ(m_rt.alerts().size(), 1u);
    ASSERT_TRUE(boards().board());
  }
  void tapButton(int index) {
    auto box = boards().buttons().at(static_cast<std::size_t>(index))->contentBounds();
    m_rt.tap((box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2);
    tick();
  }
};

}  // namespace

TEST_F(AlertBoardTest, TheBoardShowsTheAlertsTitleMessageAndButtonsOverTheScreen) {
  askToExit();
  const auto& buttons = boards().buttons();
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[0]->sceneName(), "Yes");
  EXPECT_EQ(buttons[1]->sceneName(), "No");
  // The screen beneath stays as it was and takes no touch meanwhile.
  EXPECT_EQ(scene(), "main_menu");
  EXPECT_TRUE(tap("PLAY"));
  advanceMs(400);
  EXPECT_EQ(scene(), "main_menu");
  auto& stage = m_rt.engine().stage();
  EXPECT_EQ(stage.indexOf(boards().board().get()), stage.numChildren());
  // Logged as an alert, as before.
  auto logged = m_game.events->linesOf("alert");
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("Exit ZUMBO"), std::string::npos);
}

// The shell taken down with a question open, while someone still holds one of its buttons: the
// boards are freed, and a late press of the button reaches nothing (the sanitizers would stop a
// use after free), nor does a tick of the frame listeners they left.
TEST_F(AlertBoardTest, AButtonPressedAfterItsBoardsAreGoneReachesNothing) {
  askToExit();
  ButtonPtr yes = boards().buttons().at(0);
  std::weak_ptr<Shell> shell = m_shell;
  m_shell.reset();
  ASSERT_TRUE(shell.expired());
  EXPECT_FALSE(yes->options().onRelease(engine::TouchEvent{}));
  tick();
  EXPECT_FALSE(m_rt.engine().system().exitRequested());
}

// Whoever plays from the log (the browser's tests) taps a board's buttons where its
// `alert_board` event puts them.
TEST_F(AlertBoardTest, TheBoardIsLoggedWithItsButtonsWhereTheyAreTapped) {
  askToExit();
  auto logged = m_game.events->linesOf("alert_board");
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find(R"("title": "Exit ZUMBO")"), std::string::npos) << logged[0];
  std::smatch box;
  std::regex no(R"re("name": "No", "x": ([0-9.]+), "y": ([0-9.]+), "w": ([0-9.]+), "h": ([0-9.]+))re");
  ASSERT_TRUE(std::regex_search(logged[0], box, no)) << logged[0];
  m_rt.tap(std::stod(box[1]) + std::stod(box[3]) / 2, std::stod(box[2]) + std::stod(box[4]) / 2);
  tick();
  EXPECT_TRUE(m_rt.alerts().empty());
  EXPECT_FALSE(boards().board());
  EXPECT_FALSE(m_rt.engine().system().exitRequested());
}

TEST_F(AlertBoardTest, KeysMoveTheFocusAndAnswer) {
  askToExit();
  press("right");  // the first key shows the focus on the first button
  press("right");
  press("return");
  EXPECT_TRUE(m_rt.alerts().empty());
  EXPECT_FALSE(boards().board());
  EXPECT_FALSE(m_rt.engine().system().exitRequested());
  press("back");
  ASSERT_TRUE(boards().board());
  press("back");  // the last button: No
  EXPECT_TRUE(m_rt.alerts().empty());
  EXPECT_FALSE(m_rt.engine().system().exitRequested());
  press("back");
  press("return");  // before any focus, the main choice: the first button, Yes
  EXPECT_TRUE(m_rt.engine().system().exitRequested());
}

TEST_F(AlertBoardTest, TheControllerAndTheMouseAnswerToo) {
  askToExit();
  press("pad_dpright");
  press("pad_dpright");
  press("pad_a");
  EXPECT_TRUE(m_rt.alerts().empty());
  EXPECT_FALSE(m_rt.engine().system().exitRequested());
  press("pad_b");  // back on the main menu again: the question
  ASSERT_TRUE(boards().board());
  press("pad_b");
  EXPECT_TRUE(m_rt.alerts().empty());
  press("back");
  tapButton(0);
  EXPECT_TRUE(m_rt.engine().system().exitRequested());
}

TEST_F(AlertBoardTest, AnAlertAnsweredElsewhereTakesItsBoardAway) {
  askToExit();
  ASSERT_TRUE(m_rt.answerAlert(2));  // a replay's `alert` line
  tick();
  EXPECT_FALSE(boards().board());
  EXPECT_TRUE(tap("PLAY"));
}

// An answer on the board is the player's key or touch, which the replay has: no `alert` line
// of its own, and played back the keys answer it again.
TEST_F(AlertBoardTest, ABoardsAnswerReplaysFromTheKeysAlone) {
  engine::TempDir dir;
  std::string file = dir.file("run.replay");
  {
    auto recorder = ReplayRecorder::create(m_rt.engine(), file, {.version = "v. 1.23", .seed = 1});
    beforeTick = [&recorder] { recorder->beforeTick(); };
    askToExit();
    press("right");
    press("right");
    press("return");
    advanceMs(200);
    recorder->finish();
    beforeTick = {};
  }
  std::ifstream in(file);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.find(" alert "), std::string::npos) << text;
  EXPECT_NE(text.find("key return down"), std::string::npos) << text;
  EXPECT_FALSE(m_rt.engine().system().exitRequested());
}

TEST(AlertLayout, EveryAlertOfTheGameFitsTheScreenWithItsButtons) {
  struct Case {
    std::vector<double> captions;
    double titleWidth, messageHeight;
    bool inARow;
  };
  const Case cases[] = {
      {{30, 25}, 120, 20, true},                // Exit ZUMBO: Yes, No
      {{25}, 150, 60, true},                    // Congratulations!: OK
      {{100, 95, 140}, 200, 20, false},         // the rate prompt's three long answers
      {{40, 40}, 460, 400, true},               // a title and message far too big
  };
  for (const auto& c : cases) {
    AlertLayout l = layOutAlert(480, 320, c.titleWidth, c.messageHeight, c.captions);
    EXPECT_LE(l.boardWidth, 480 - 20);
    EXPECT_LE(l.boardHeight, 320 - 20 + 1e-9);
    ASSERT_EQ(l.buttons.size(), c.captions.size());
    for (std::size_t i = 0; i < c.captions.size(); ++i) {
      const auto& b = l.buttons[i];
      EXPECT_GE(b.x - l.buttonWidth / 2, (480 - l.boardWidth) / 2);
      EXPECT_LE(b.x + l.buttonWidth / 2, (480 + l.boardWidth) / 2);
      EXPECT_LE(b.y + l.buttonHeight / 2, (320 + l.boardHeight) / 2);
      EXPECT_GE(l.buttonWidth, c.captions[i]);
      if (i > 0) {
        EXPECT_EQ(b.y == l.buttons[0].y, c.inARow);
      }
    }
    EXPECT_LT(l.titleY, l.messageY);
  }
}

// The game's alerts as a player sees them, at 960 × 640 and at 1280 × 800 (the content 1200 ×
// 800 there); ZUMBO_SCREENSHOTS=DIR keeps the pictures.
TEST(AlertPictures, EachAlertStandsOnTheScreenAtEitherSize) {
  struct Alert {
    const char* file;
    const char* title;
    const char* message;
    std::vector<std::string> buttons;
  };
  const Alert alerts[] = {
      {"exit", "Exit ZUMBO", "Are you sure you want to exit?", {"Yes", "No"}},
      {"rate", "Do you like Zumbo?", "Rate Zumbo", {"Rate Zumbo", "No Thanks", "Remind me later"}},
      {"notice", "Notice", "You need active internet connection to continue!", {"OK"}},
  };
  const char* keep = std::getenv("ZUMBO_SCREENSHOTS");
  for (double scale : {2.0, 2.5}) {
    for (const auto& alert : alerts) {
      ShellFixture game({}, {.mode = engine::RenderMode::Offscreen, .contentScale = scale});
      game.launchToMainMenu();
      showNativeAlert(game.m_game, alert.title, alert.message, alert.buttons);
      game.tick();
      const auto& board = game.m_shell->alertBoards()->board();
      ASSERT_TRUE(board) << alert.file;
      for (const auto& button : game.m_shell->alertBoards()->buttons()) {
        auto box = button->contentBounds();
        EXPECT_GE(box.xMin, 0);
        EXPECT_LE(box.xMax, 480);
        EXPECT_GE(box.yMin, 0);
        EXPECT_LE(box.yMax, 320);
      }
      if (!keep) continue;
      std::string name = std::string(keep) + "/alert_" + alert.file + "_" +
                         std::to_string(static_cast<int>(480 * scale)) + ".png";
      EXPECT_TRUE(game.m_rt.screenshot(name)) << name;
    }
  }
}
