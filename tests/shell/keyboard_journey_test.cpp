#include <gtest/gtest.h>

#include <string>

#include "game/event_log.h"
#include "shell_fixture.h"

using namespace zumbo;

namespace {

// The whole game by the keyboard alone, from the main menu through every screen, both of its
// questions and a level won, as a player without a mouse plays it.
class KeyboardJourney : public ::testing::Test, public ShellFixture {
 protected:
  void press(const std::string& key, int times = 1) {
    for (int i = 0; i < times; ++i) {
      m_rt.key(key, engine::KeyPhase::Down);
      m_rt.key(key, engine::KeyPhase::Up);
    }
    tick();
    advanceMs(500);  // the slides, and a level's 200 ms
  }
  bool asks(const std::string& title) {
    return !m_rt.alerts().empty() && m_rt.alerts().front().title == title &&
           m_shell->alertBoards()->board();
  }
  void closeStoryIfShown() {
    if (scene() == "Intro_dialog") press("return");
    ASSERT_EQ(scene(), "game");
  }
};

}  // namespace

TEST_F(KeyboardJourney, EveryScreenAndQuestionAnswersTheKeys) {
  launchToMainMenu();
  ASSERT_EQ(scene(), "main_menu");
  press("down");  // the focus shows on PLAY, the main choice
  press("down");
  press("return");
  EXPECT_EQ(scene(), "credit");
  press("back");
  EXPECT_EQ(scene(), "main_menu");
  press("tab", 3);  // PLAY, then CREDITS and OPTIONS in Tab's order
  press("return");
  ASSERT_EQ(scene(), "options");
  press("return");  // its main button: Clear all levels, which asks first
  ASSERT_TRUE(asks("Clear all levels"));
  press("back");  // No
  EXPECT_TRUE(m_rt.alerts().empty());
  EXPECT_EQ(scene(), "options");
  press("back");
  ASSERT_EQ(scene(), "main_menu");
  press("back");
  ASSERT_TRUE(asks("Exit ZUMBO"));
  press("right", 2);
  press("return");  // No
  EXPECT_TRUE(m_rt.alerts().empty());
  EXPECT_FALSE(m_rt.engine().system().exitRequested());

  press("return");  // PLAY
  ASSERT_EQ(scene(), "level_selector");
  press("return");  // level 1, the first open one
  ASSERT_EQ(scene(), "Intro_dialog");
  press("space");
  ASSERT_EQ(scene(), "game");
  press("back");
  ASSERT_EQ(scene(), "pause_menu");
  press("return");  // RESUME PLAYING
  EXPECT_EQ(scene(), "game");
  press("p");
  ASSERT_EQ(scene(), "pause_menu");
  press("back");
  EXPECT_EQ(scene(), "game");
  press("r");  // the level again, from its start
  closeStoryIfShown();

  // Level 1's three-star shot: straight right, 80.5 points, from the keys' start aim.
  advanceMs(1500);
  press("right", 45);
  press("up", 30);
  press("space");
  for (int i = 0; i < 40 && scene() != "level_menu"; ++i) advanceMs(500);
  ASSERT_EQ(scene(), "level_menu");
  auto ends = m_game.events->linesOf("level_end");
  ASSERT_FALSE(ends.empty());
  EXPECT_NE(ends.back().find("\"won\": true"), std::string::npos) << ends.back();
  EXPECT_NE(ends.back().find("\"stars\": 3"), std::string::npos) << ends.back();
  press("return");  // the result board's main choice: the next level
  EXPECT_EQ(scene(), "game");
  EXPECT_EQ(m_game.curr_level, 2);
}
