/*
 * Sends key events to a shell on the test runtime and checks what follows: a change of scene, a
 * question, an exit request or nothing. The tests read the scene names kept in m_game, the
 * runtime's open alerts and its exit flag once ticks have run. A table covers the scenes that
 * answer without a question; the other tests take the main menu, the time before it, other keys
 * and a level still loading.
 */
#include <gtest/gtest.h>

#include <functional>

#include "shell_fixture.h"
#include "ui/pause_menu.h"

using namespace zumbo;

namespace {

// openLevel is public because the table's functions reach it through a BackKeyTest&, which a
// derived test body may not do with a protected member.
class BackKeyTest : public ::testing::Test, public ShellFixture {
 public:
  void openLevel(int n) {
    ASSERT_TRUE(m_game.store.setLevelInfo({.id = 1, .level_unlocked = 1}));
    m_shell->switch_level(n);
    advanceMs(400);
  }
};

TEST_F(BackKeyTest, EachSceneAnswersTheBackKeyItsOwnWay) {
  struct Case {
    const char* name;
    std::function<void(BackKeyTest&)> reach;  // from the main menu
    const char* scene;                        // the scene reached, checked first
    const char* after;                        // the scene after the back key
  };
  const Case cases[] = {
      {"credits", [](auto& t) { t.choose("CREDITS"); }, "credit", "main_menu"},
      {"options", [](auto& t) { t.choose("OPTIONS"); }, "options", "main_menu"},
      {"selector", [](auto& t) { t.choose("PLAY"); }, "level_selector", "main_menu"},
      {"game", [](auto& t) { t.openLevel(2); }, "game", "pause_menu"},
      {"pause menu",
       [](auto& t) {
         t.openLevel(2);
         t.back();
       },
       "pause_menu", "game"},
      {"options over the pause",
       [](auto& t) {
         t.openLevel(2);
         t.back();
         t.m_shell->callback_pause_menu(PauseMenu::kOptions);
         t.advanceMs(400);
       },
       "options", "pause_menu"},
      {"selector over the pause",
       [](auto& t) {
         t.openLevel(2);
         t.back();
         t.m_shell->callback_pause_menu(PauseMenu::kLevelSelector);
         t.advanceMs(400);
       },
       "level_selector", "pause_menu"},
      {"result board",
       [](auto& t) {
         t.openLevel(2);
         t.m_shell->on_level_ended();
         t.advanceMs(400);
       },
       "level_menu", "level_menu"},
      {"selector over the result board",
       [](auto& t) {
         t.openLevel(2);
         t.m_shell->on_level_ended();
         t.advanceMs(400);
         t.m_shell->callback_level_menu(3);
         t.advanceMs(400);
       },
       "level_selector", "level_selector"},
      {"story", [](auto& t) { t.openLevel(1); }, "Intro_dialog", "Intro_dialog"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The runtime and m_game outlive each row, so the old shell goes first and its scene names are
    // cleared; otherwise a name left from the row before could pass for this one's.
    if (m_shell) m_shell.reset();
    m_game.current_scene.clear();
    m_game.previous_scene.clear();
    launchToMainMenu();
    c.reach(*this);
    // A scene not reached ends the whole loop, since the back key would then be tried in the wrong
    // place; a wrong answer to the key only marks its own row.
    ASSERT_EQ(scene(), c.scene);
    back();
    EXPECT_EQ(scene(), c.after);
    EXPECT_TRUE(m_rt.alerts().empty());
    EXPECT_FALSE(m_rt.engine().system().exitRequested());
  }
}

TEST_F(BackKeyTest, BeforeTheFirstScreenItIsHandledAndDoesNothing) {
  launch();
  // Called directly to see the return value: true means the key is taken, although no screen
  // exists yet.
  EXPECT_TRUE(m_shell->on_key({"back", engine::KeyPhase::Down}));
  EXPECT_EQ(scene(), "");
  EXPECT_TRUE(m_rt.alerts().empty());
}

TEST_F(BackKeyTest, OtherKeysAndTheKeyGoingUpAreLeftToThePlatform) {
  launchToMainMenu();
  int unhandled = 0;
  m_rt.engine().onUnhandledKey([&](const engine::KeyEvent&) { ++unhandled; });
  m_rt.key("back", engine::KeyPhase::Up);
  m_rt.key("a", engine::KeyPhase::Down);
  m_rt.key("menu", engine::KeyPhase::Down);
  tick();
  EXPECT_EQ(unhandled, 3);
  EXPECT_TRUE(m_rt.alerts().empty());
  m_rt.key("back", engine::KeyPhase::Down);
  tick();
  // The count staying at 3 shows that the shell took this press, while the three before it were
  // passed on.
  EXPECT_EQ(unhandled, 3);
}

TEST_F(BackKeyTest, TheMainMenuAsksBeforeTheGameEnds) {
  launchToMainMenu();
  auto menu = m_shell->currentScreen();
  back();
  ASSERT_EQ(m_rt.alerts().size(), 1u);
  EXPECT_EQ(m_rt.alerts()[0].title, "Exit ZUMBO");
  EXPECT_EQ(m_rt.alerts()[0].message, "Are you sure you want to exit?");
  EXPECT_EQ(m_rt.alerts()[0].buttons, (std::vector<std::string>{"Yes", "No"}));
  auto logged = m_game.events->linesOf("alert");
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("\"title\": \"Exit ZUMBO\", \"buttons\": [\"Yes\", \"No\"]"),
            std::string::npos);

  // Answers count from 1 in the order of the buttons, so 2 is "No" and 1 is "Yes".
  m_rt.answerAlert(2);
  tick();
  EXPECT_FALSE(m_rt.engine().system().exitRequested());
  EXPECT_EQ(scene(), "main_menu");
  EXPECT_EQ(m_shell->currentScreen(), menu) << "the main menu as it was";
  EXPECT_FALSE(menu->isLeaving());

  back();
  ASSERT_EQ(m_rt.alerts().size(), 1u);
  m_rt.answerAlert(1);
  EXPECT_TRUE(m_rt.engine().system().exitRequested());
}

TEST_F(BackKeyTest, DuringALevelSwitchItWaitsForTheLevel) {
  launchToMainMenu();
  choose("PLAY");
  m_shell->switch_level(2);
  // The press falls inside the 200 ms before the level loads. It must neither go back to the main
  // menu nor be kept and open the pause menu afterwards, so the scene ends as "game".
  m_rt.key("back", engine::KeyPhase::Down);
  advanceMs(400);
  EXPECT_EQ(scene(), "game");
  EXPECT_FALSE(m_shell->menuBackground());
  EXPECT_FALSE(m_shell->currentScreen() && !m_shell->currentScreen()->isDestroyed());
}

}  // namespace
