#include <gtest/gtest.h>

#include "../shell/shell_fixture.h"

using namespace zumbo;

namespace {

class FocusPauseTest : public ::testing::Test, public ShellFixture {
 protected:
  /// The window lost the focus, and the slides settled.
  void loseFocus() {
    m_rt.engine().focusLost();
    advanceMs(400);
  }
};

}  // namespace

TEST_F(FocusPauseTest, TurningToAnotherWindowMidLevelOpensThePauseMenu) {
  launchToMainMenu();
  loseFocus();
  EXPECT_EQ(scene(), "main_menu") << "a menu waits as it is";

  m_shell->switch_level(2);
  advanceMs(400);
  ASSERT_EQ(scene(), "game");
  loseFocus();
  EXPECT_EQ(scene(), "pause_menu");
  EXPECT_TRUE(m_game.game_paused);

  loseFocus();
  EXPECT_EQ(scene(), "pause_menu") << "already paused: nothing more";
  back();
  EXPECT_EQ(scene(), "game") << "and the back key resumes it as ever";
  EXPECT_FALSE(m_game.game_paused);
}

TEST_F(FocusPauseTest, TheStoryDialogIsLeftOpen) {
  launchToMainMenu();
  m_shell->switch_level(1);
  advanceMs(400);
  ASSERT_EQ(scene(), "Intro_dialog");
  loseFocus();
  EXPECT_EQ(scene(), "Intro_dialog");
}
