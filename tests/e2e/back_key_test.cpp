// The back key on every screen, each reached as a player reaches it.
#include <gtest/gtest.h>

#include "played_game.h"

using namespace zumbo;

namespace {

constexpr const char* kClose = "menu_ico-top_close_1-1.png";

class BackKey : public ::testing::Test, public PlayedGame {
 protected:
  /// The back key where `where` is shown leads to `after`.
  void expectBack(const std::string& where, const std::string& after) {
    ASSERT_EQ(scene(), where);
    back();
    EXPECT_EQ(scene(), after) << "the back key on " << where;
    EXPECT_FALSE(m_rt.engine().system().exitRequested()) << where;
  }
};

TEST_F(BackKey, EachScreenAnswersItAsTheSceneFlowSays) {
  launchToTheMainMenu();
  ASSERT_TRUE(press("CREDITS"));
  expectBack("credit", "main_menu");
  ASSERT_TRUE(press("OPTIONS"));
  expectBack("options", "main_menu");
  ASSERT_TRUE(press("PLAY"));
  expectBack("level_selector", "main_menu");

  ASSERT_TRUE(press("PLAY"));
  ASSERT_TRUE(press("1"));
  expectBack("Intro_dialog", "Intro_dialog");
  ASSERT_TRUE(press(kClose));
  expectBack("game", "pause_menu");
  expectBack("pause_menu", "game");
  EXPECT_FALSE(m_game.game_paused);
  back();
  ASSERT_TRUE(press("menu_ico_options_1-1.png"));
  expectBack("options", "pause_menu");
  ASSERT_TRUE(press("menu_ico_level-select_1-1.png"));
  expectBack("level_selector", "pause_menu");
  expectBack("pause_menu", "game");

  shoot(150, 0);
  ASSERT_TRUE(runUntilScene("level_menu", 5000));
  advanceMs(2000);
  expectBack("level_menu", "level_menu");
  ASSERT_TRUE(press("menu_ico_level-select_1-1.png"));
  expectBack("level_selector", "level_selector");
  ASSERT_TRUE(press(kClose));
  EXPECT_EQ(scene(), "level_menu") << "the board again";
  ASSERT_TRUE(press("menu_ico_main-menu_1-1.png"));

  // On the main menu it asks before the game ends; "No" leaves the menu as it was.
  auto menu = m_shell->currentScreen();
  back();
  ASSERT_TRUE(answerAlert("Exit ZUMBO", 2));
  EXPECT_EQ(scene(), "main_menu");
  EXPECT_EQ(m_shell->currentScreen(), menu);
  EXPECT_FALSE(m_rt.engine().system().exitRequested());
  back();
  ASSERT_TRUE(answerAlert("Exit ZUMBO", 1));
  EXPECT_TRUE(m_rt.engine().system().exitRequested());
}

}  // namespace
