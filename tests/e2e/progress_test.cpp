// What a win leaves in the level selector, what "Clear all levels" takes away, and that both
// outlive the game.
#include <gtest/gtest.h>

#include "engine/testing/temp_dir.h"
#include "played_game.h"

using namespace zumbo;

namespace {

constexpr const char* kClose = "menu_ico-top_close_1-1.png";

using Level = PlayedGame::LevelButton;

// The first game runs in a block of its own, so it is gone before the second one opens the same
// folder; the second can take the progress only from what was stored.
TEST(Progress, AWinOpensTheNextLevelInTheSelectorAndAnotherGameReadsItBack) {
  engine::TempDir documents;
  {
    PlayedGame game({.documentsDir = documents.path()});
    game.launchToTheMainMenu();
    game.winTheFirstLevel();
    ASSERT_TRUE(game.press("menu_ico_level-select_1-1.png"));
    EXPECT_EQ(game.selectorLevel(1), (Level{true, 3}));
    EXPECT_EQ(game.selectorLevel(2), (Level{true, 0}));
    // One win opens one level: 2 is open without stars, 3 stays locked.
    EXPECT_EQ(game.selectorLevel(3), (Level{false, 0}));
  }
  PlayedGame again({.documentsDir = documents.path()});
  again.launchToTheMainMenu();
  ASSERT_TRUE(again.press("PLAY"));
  EXPECT_EQ(again.selectorLevel(1), (Level{true, 3}));
  EXPECT_EQ(again.selectorLevel(2), (Level{true, 0}));
  ASSERT_TRUE(again.press("2")) << "the level opened in the other game can be played";
  EXPECT_EQ(again.scene(), "game");
  EXPECT_EQ(again.m_game.curr_level, 2);
}

// Goes through the options screen twice, first answering the alert with button 2, which must
// change nothing, then with button 1, which must take away the stars and lock level 2 again.
TEST(Progress, ClearingAllLevelsFromTheOptionsLeavesOnlyTheFirstOpenAndStaysCleared) {
  engine::TempDir documents;
  {
    PlayedGame game({.documentsDir = documents.path()});
    game.launchToTheMainMenu();
    game.winTheFirstLevel();
    ASSERT_TRUE(game.press("menu_ico_main-menu_1-1.png"));
    ASSERT_TRUE(game.press("OPTIONS"));
    ASSERT_TRUE(game.press("Clear all levels"));
    ASSERT_TRUE(game.answerAlert("Clear all levels", 2));
    ASSERT_TRUE(game.press(kClose));
    ASSERT_TRUE(game.press("PLAY"));
    EXPECT_EQ(game.selectorLevel(2), (Level{true, 0})) << "\"No\" keeps the progress";
    // The selector must be closed first, because OPTIONS is looked up on the main menu.
    ASSERT_TRUE(game.press(kClose));

    ASSERT_TRUE(game.press("OPTIONS"));
    ASSERT_TRUE(game.press("Clear all levels"));
    ASSERT_TRUE(game.answerAlert("Clear all levels", 1));
    EXPECT_EQ(game.scene(), "options") << "the screen stays open";
    ASSERT_TRUE(game.press(kClose));
    ASSERT_TRUE(game.press("PLAY"));
    EXPECT_EQ(game.selectorLevel(1), (Level{true, 0}));
    EXPECT_EQ(game.selectorLevel(2), (Level{false, 0}));
    // press needs only a button of that name in the scene event, so it returns true for a locked
    // level too; the scene check below is what shows that nothing opened.
    ASSERT_TRUE(game.press("2"));
    EXPECT_EQ(game.scene(), "level_selector") << "a locked level does nothing";
  }
  PlayedGame again({.documentsDir = documents.path()});
  again.launchToTheMainMenu();
  ASSERT_TRUE(again.press("PLAY"));
  EXPECT_EQ(again.selectorLevel(1), (Level{true, 0}));
  EXPECT_EQ(again.selectorLevel(2), (Level{false, 0}));
}

}  // namespace
