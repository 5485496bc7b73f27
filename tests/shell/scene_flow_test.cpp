/*
 * Walks the shell from scene to scene and checks what each change does to the level, the pause,
 * the sound and the screens on the stage. Choices are made either by tapping a button or by
 * calling the shell's callbacks directly, and the tests then let ticks pass until the slides and
 * the 200 ms level load are over. Some checks stand before those ticks on purpose: they pin down
 * what a callback must finish before it returns, such as taking the old level down. The current
 * and previous scene names in m_game show the way back that the shell remembers.
 */
#include <gtest/gtest.h>

#include "game/levels.h"
#include "console/console.h"
#include "shell_fixture.h"
#include "ui/level_menu.h"
#include "ui/level_selector.h"
#include "ui/main_menu.h"
#include "ui/options.h"
#include "ui/pause_menu.h"

using namespace zumbo;

namespace {

// The phone's free edition, whose adverts start also when the game starts at a level.
class SceneFlowTest : public ::testing::Test, public ShellFixture {
 protected:
  SceneFlowTest() : ShellFixture({.flags = phoneFreeEdition()}) {}
  /// From the main menu through the level selector into level n (not the story's level 1).
  void playLevel(int n) {
    ASSERT_TRUE(choose("PLAY"));
    ASSERT_EQ(scene(), "level_selector");
    // Level n - 1 gets the unlocked mark before level n is chosen. The call is made for n = 1 too,
    // with id 0, but its result then does not count.
    ASSERT_TRUE(m_game.store.setLevelInfo({.id = n - 1, .level_unlocked = 1}) || n == 1);
    m_shell->callback_level_selector(n);
    advanceMs(500);
    ASSERT_EQ(scene(), "game");
  }
  // Counts the starts on channel 1, which carries the menu theme; an unchanged count means that
  // the music went on without a restart.
  int menuThemePlays() { return m_rt.engine().audio().channelInfo(1).plays; }
  template <class T>
  bool showing() {
    return std::dynamic_pointer_cast<T>(m_shell->currentScreen()) != nullptr;
  }
};

TEST_F(SceneFlowTest, CreditsAndBackKeepTheMenuThemeGoing) {
  launchToMainMenu();
  int plays = menuThemePlays();
  ASSERT_TRUE(choose("CREDITS"));
  EXPECT_EQ(scene(), "credit");
  EXPECT_EQ(previous(), "main_menu");
  ASSERT_TRUE(choose("menu_ico-top_close_1-1.png"));
  EXPECT_EQ(scene(), "main_menu");
  EXPECT_EQ(previous(), "credit");
  if (m_rt.engine().audio().isAvailable()) {
    EXPECT_EQ(menuThemePlays(), plays) << "asked for while playing, the theme is not restarted";
  }
  ASSERT_TRUE(choose("OPTIONS"));
  EXPECT_TRUE(showing<Options>());
  ASSERT_TRUE(choose("menu_ico-top_close_1-1.png"));
  EXPECT_TRUE(showing<MainMenu>());
}

TEST_F(SceneFlowTest, AScreenLeavesOnceWhenItsButtonsAreTappedFast) {
  launchToMainMenu();
  auto menu = m_shell->currentScreen();
  tap("PLAY");
  // Tap runs only two ticks, about 67 ms, so this one comes while the first choice is still being
  // carried out. Its result is not checked; what matters is that the selector, and not the
  // credits, is reached.
  tap("CREDITS");  // during the slide
  advanceMs(500);
  EXPECT_EQ(scene(), "level_selector");
  EXPECT_TRUE(menu->isDestroyed());
  auto selector = m_shell->currentScreen();
  tap("menu_ico-top_close_1-1.png");
  tap("menu_ico-top_close_1-1.png");
  advanceMs(500);
  EXPECT_EQ(scene(), "main_menu");
  EXPECT_TRUE(selector->isDestroyed());
  int screens = 0;
  // Only groups are counted. At most 68 ticks have run here, and the splash stays until the 90th,
  // so its images are still on the stage and must be left out. A screen left behind would make the
  // count 3.
  for (const auto& child : m_rt.engine().stage().children())
    screens += std::dynamic_pointer_cast<engine::Group>(child) != nullptr;
  EXPECT_EQ(screens, 2) << "the background and one main menu";
}

TEST_F(SceneFlowTest, ALevelLoadsBehindTheLoadingSign200msAfterTheChoice) {
  launchToMainMenu();
  choose("PLAY");
  m_shell->callback_level_selector(1);
  ASSERT_TRUE(m_shell->menuBackground());
  EXPECT_TRUE(m_shell->menuBackground()->loadingImage->isVisible);
  ASSERT_TRUE(m_shell->menuBackground()->loadingImage_text);
  EXPECT_EQ(scene(), "level_selector") << "the old scene stays for the 200 ms";
  m_shell->switch_level(2);  // a second choice in that time is not a second level
  // The key goes down within the 200 ms and has no effect; the 400 ms that back() then waits carry
  // the test past the load.
  back();
  EXPECT_EQ(scene(), "Intro_dialog") << "level 1 opens with the story";
  EXPECT_FALSE(m_shell->menuBackground());
  EXPECT_EQ(m_game.curr_level, 1);
  EXPECT_TRUE(m_game.game_paused);
  back();
  EXPECT_EQ(scene(), "Intro_dialog") << "the back key leaves the story alone";
  ASSERT_TRUE(m_shell->level().isRunning());
  ASSERT_TRUE(m_game.console);
  EXPECT_TRUE(m_game.console->bg_overlay->isVisible) << "the shell dims the level under the story";
}

TEST_F(SceneFlowTest, PauseAndResumeByTheBackKey) {
  launchToMainMenu();
  playLevel(2);
  EXPECT_FALSE(m_game.game_paused);
  back();
  EXPECT_EQ(scene(), "pause_menu");
  EXPECT_TRUE(showing<PauseMenu>());
  EXPECT_TRUE(m_game.game_paused);
  if (m_game.console) {  // the level dims under the pause menu
    EXPECT_TRUE(m_game.console->bg_overlay->isVisible);
    EXPECT_FALSE(m_game.run.acceptsInput);
  }
  back();
  EXPECT_EQ(scene(), "game");
  EXPECT_EQ(previous(), "pause_menu");
  EXPECT_FALSE(m_game.game_paused);
  // The shell still hands out the closed screen here, so a non-null currentScreen() does not mean
  // that a screen is open; isDestroyed() must be asked as well.
  EXPECT_TRUE(m_shell->currentScreen()->isDestroyed());
  if (m_game.console) {
    EXPECT_FALSE(m_game.console->bg_overlay->isVisible);
    EXPECT_TRUE(m_game.run.acceptsInput);
  }
}

TEST_F(SceneFlowTest, TheLevelStaysPausedBehindTheOptionsOpenedFromThePauseMenu) {
  launchToMainMenu();
  playLevel(2);
  ASSERT_TRUE(m_game.console);
  back();
  // Read once the pause has begun, so that the same number can be expected under the options and
  // again under the pause menu.
  int seconds = m_game.run.secondsLeft;
  m_shell->callback_pause_menu(PauseMenu::kOptions);
  advanceMs(3000);
  EXPECT_EQ(scene(), "options");
  EXPECT_EQ(previous(), "pause_menu");
  EXPECT_EQ(m_game.run.secondsLeft, seconds);
  back();
  EXPECT_EQ(scene(), "pause_menu");
  EXPECT_TRUE(showing<PauseMenu>());
  advanceMs(2000);
  EXPECT_EQ(m_game.run.secondsLeft, seconds);
  EXPECT_TRUE(m_game.console->bg_overlay->isVisible);
  back();
  EXPECT_EQ(scene(), "game");
  advanceMs(2000);
  // From the resuming key to this check pass 33 + 400 + 2000 ms, about 2.4 s: two whole seconds
  // come off and not a third. Time spent in the menus would show as a larger drop.
  EXPECT_EQ(m_game.run.secondsLeft, seconds - 2) << "the clock goes on where it stopped";
}

TEST_F(SceneFlowTest, APauseLeavesNoPlayMessageStickingOutFromUnderTheBoard) {
  launchToMainMenu();
  playLevel(2);
  // Without a message on show first, the checks after the pause would prove nothing.
  ASSERT_TRUE(m_game.message.isMessageShown()) << "the level's task is on show";
  back();
  ASSERT_EQ(scene(), "pause_menu");
  EXPECT_FALSE(m_game.message.isMessageShown());
  EXPECT_FALSE(m_game.message.isMessageExtShown());
}

TEST_F(SceneFlowTest, RestartBuildsTheLevelAgainFromNothing) {
  launchToMainMenu();
  playLevel(2);
  // Kept to ask the old group whether it was removed, and to tell it from the group built by the
  // restart.
  auto world = m_game.levelGroup;
  back();
  m_shell->callback_pause_menu(PauseMenu::kRestart);
  EXPECT_FALSE(m_game.game_paused);
  // No tick has run since the callback, so the old level is taken down within the call, while the
  // new one comes only after 200 ms.
  EXPECT_TRUE(world->isRemoved()) << "the old level is gone before the new one loads";
  advanceMs(500);
  EXPECT_EQ(scene(), "game");
  EXPECT_EQ(m_game.curr_level, 2);
  ASSERT_TRUE(m_game.levelGroup);
  EXPECT_NE(m_game.levelGroup, world);
  if (m_game.console) {
    // The new level has run for about 300 of the 500 ms, less than a second, so its full time must
    // still be there.
    EXPECT_EQ(m_game.run.secondsLeft, levels::record(2)->time_to_finish);
  }
}

TEST_F(SceneFlowTest, TheMainMenuFromThePauseMenuLeavesTheLevelAndBringsTheTheme) {
  launchToMainMenu();
  playLevel(2);
  back();
  auto pause = m_shell->currentScreen();
  m_shell->callback_pause_menu(PauseMenu::kMainMenu);
  EXPECT_FALSE(m_shell->level().isRunning());
  EXPECT_FALSE(m_game.game_paused);
  // The pause menu slides away in front of the new background.
  auto& stage = m_rt.engine().stage();
  // A higher index on the stage lies in front. The background is made while the pause menu is
  // still leaving, so it has to go in below it.
  EXPECT_LT(stage.indexOf(m_shell->menuBackground()->group.get()),
            stage.indexOf(pause->group().get()));
  advanceMs(400);
  EXPECT_EQ(scene(), "main_menu");
  if (m_rt.engine().audio().isAvailable()) {
    EXPECT_EQ(m_rt.engine().audio().channelInfo(1).state, engine::ChannelState::Playing);
    EXPECT_TRUE(m_game.sounds.play("player_shot")) << "the effects outlive the level";
  }
}

TEST_F(SceneFlowTest, PagesTurnedFromThePauseMenuStillTakeTheOldLevelDown) {
  launchToMainMenu();
  playLevel(2);
  back();
  m_shell->callback_pause_menu(PauseMenu::kLevelSelector);
  advanceMs(400);
  EXPECT_EQ(scene(), "level_selector");
  EXPECT_EQ(previous(), "pause_menu");
  EXPECT_TRUE(m_game.game_paused) << "the level waits behind the selector";
  // A turn to the next page happens only when there is one.
  m_shell->callback_level_selector(std::string("next"));
  // A page holds ten levels: with 11 there is a page 1 to turn to, with 10 the selector stays on
  // page 0.
  EXPECT_EQ(m_game.curr_levels_page, levels::count() > 10 ? 1 : 0);
  m_shell->callback_level_selector(3);
  // Checked before any tick: choosing a level ends the one waiting behind the selector at once,
  // and the 200 ms load starts from an empty stage for it.
  EXPECT_FALSE(m_shell->level().isRunning()) << "the paused level was torn down first";
  EXPECT_FALSE(m_game.levelGroup);
  advanceMs(400);
  EXPECT_EQ(scene(), "game");
  EXPECT_EQ(m_game.curr_level, 3);
  EXPECT_FALSE(m_game.game_paused);
}

TEST_F(SceneFlowTest, PagesSlideTheWayTheyTurn) {
  launchToMainMenu();
  choose("PLAY");
  m_game.curr_levels_page = 0;
  auto first = m_shell->currentScreen();
  // Paging needs a second page; the flow itself is what is looked at.
  m_game.curr_levels_page = -1;
  // From page -1 "next" leads to page 0, which exists however few levels there are, so the slide
  // can be seen without a second page.
  m_shell->callback_level_selector(std::string("next"));
  EXPECT_EQ(m_game.curr_levels_page, 0);
  EXPECT_TRUE(first->isLeaving());
  // One tick moves the slide off its start; after 400 ms both pages would be at rest and the sign
  // of x would tell nothing.
  tick();
  EXPECT_LT(first->group()->x, 0) << "next: the old page leaves to the left";
  EXPECT_GT(m_shell->currentScreen()->group()->x, 0) << "and the new one comes from the right";
  advanceMs(400);
  auto second = m_shell->currentScreen();
  m_game.curr_levels_page = 1;
  m_shell->callback_level_selector(std::string("prev"));
  tick();
  EXPECT_GT(second->group()->x, 0) << "prev: the old page leaves to the right";
  EXPECT_LT(m_shell->currentScreen()->group()->x, 0) << "the new one comes from the left";
  EXPECT_EQ(m_game.curr_levels_page, 0);
  // If paging set the previous scene to the selector itself, closing it would no longer lead back
  // to the main menu.
  EXPECT_EQ(previous(), "main_menu") << "paging keeps where the selector was opened from";
}

TEST_F(SceneFlowTest, TheResultBoardComesBackWithItsVerdictAfterTheSelector) {
  launchToMainMenu();
  playLevel(2);
  if (!m_game.console) {  // what the teleport leaves on a won level
    m_game.run = LevelRun({.balls = 3, .seconds = 60, .powerUps = {0, 0, 0, 0}});
    m_game.console = Console::create(m_game, [] {});
  }
  // Marks the run as won by hand. The shell takes the verdict when the level ends, which is why
  // lastLevelFinished() still answers after the level has stopped running.
  m_game.run.finished = true;
  m_shell->on_level_ended();
  EXPECT_FALSE(m_shell->level().isRunning());
  advanceMs(400);
  EXPECT_EQ(scene(), "level_menu");
  EXPECT_TRUE(m_shell->lastLevelFinished());
  back();
  EXPECT_EQ(scene(), "level_menu") << "the back key leaves the result board alone";
  m_shell->callback_level_menu(LevelMenu::kLevelSelector);
  advanceMs(400);
  EXPECT_EQ(previous(), "level_menu");
  back();
  EXPECT_EQ(scene(), "level_selector") << "nor does it close a selector opened from the board";
  // The board is reached by the selector's own close choice, since the back key is ignored there.
  m_shell->callback_level_selector(LevelSelector::kClose);
  advanceMs(400);
  EXPECT_EQ(scene(), "level_menu");
  EXPECT_EQ(previous(), "level_selector");
  auto board = std::dynamic_pointer_cast<LevelMenu>(m_shell->currentScreen());
  ASSERT_TRUE(board);
  m_shell->callback_level_menu(LevelMenu::kRetry);
  advanceMs(400);
  EXPECT_EQ(scene(), "game");
  EXPECT_EQ(m_game.curr_level, 2);
}

TEST_F(SceneFlowTest, ALevelEndingUnderThePauseMenuShowsTheResultBoard) {
  launchToMainMenu();
  playLevel(2);
  back();
  auto pause = m_shell->currentScreen();
  // The level ends without a resume, so the shell itself must send the pause menu away and lift
  // the pause before the board comes.
  m_shell->on_level_ended();
  EXPECT_TRUE(pause->isLeaving());
  EXPECT_FALSE(m_game.game_paused);
  advanceMs(400);
  EXPECT_EQ(scene(), "level_menu");
  // Nothing set run.finished in this test, so the end counts as a level not won.
  EXPECT_FALSE(m_shell->lastLevelFinished());
  EXPECT_TRUE(pause->isDestroyed());
  back();
  EXPECT_EQ(scene(), "level_menu");
  m_shell->on_level_ended();  // a late second end changes nothing
  EXPECT_EQ(scene(), "level_menu");
}

TEST_F(SceneFlowTest, StartingAtALevelSkipsTheMenus) {
  launch();
  m_shell->startAtLevel(2);
  // No tick has run: this way in loads the level and the sounds within the call, without the 200
  // ms wait.
  EXPECT_EQ(scene(), "game");
  EXPECT_TRUE(m_shell->splash().empty());
  EXPECT_TRUE(m_game.sounds.isLoaded());
  // Goes past 750 ms, when an ordinary launch would bring the main menu over the level.
  advanceMs(1000);
  EXPECT_EQ(scene(), "game") << "no main menu comes at 750 ms";
  EXPECT_EQ(m_bridge.calls.size(), 2u);
  back();
  m_shell->callback_pause_menu(PauseMenu::kMainMenu);
  advanceMs(400);
  EXPECT_EQ(scene(), "main_menu");
  ASSERT_TRUE(m_shell->menuBackground());
}

TEST_F(SceneFlowTest, AnUnknownLevelGivesTheMainMenu) {
  launch();
  m_shell->startAtLevel(999);
  // 400 ms is short of the ordinary 750, so the main menu seen here comes from the refused level
  // and not from the launch timer.
  advanceMs(400);
  EXPECT_EQ(scene(), "main_menu");
}

}  // namespace
