// A player's evening with the game, from the launch to the main menu again, through the real
// shell and the real levels, pressing what the screens say they show.
#include <gtest/gtest.h>

#include "game/levels.h"
#include "played_game.h"

using namespace zumbo;

namespace {

constexpr const char* kClose = "menu_ico-top_close_1-1.png";

bool has(const std::string& line, const std::string& part) {
  return line.find(part) != std::string::npos;
}

class Journey : public ::testing::Test, public PlayedGame {};

TEST_F(Journey, FromTheLaunchThroughFourWinsAndALossBackToTheMainMenu) {
  launch();
  advanceMs(700);
  EXPECT_TRUE(events("scene").empty()) << "only the splash before 750 ms";
  ASSERT_TRUE(runUntilScene("main_menu", 100));
  advanceMs(500);

  ASSERT_TRUE(press("PLAY"));
  EXPECT_EQ(scene(), "level_selector");
  ASSERT_TRUE(press("1"));
  EXPECT_EQ(scene(), "Intro_dialog") << "level 1 opens with the story";
  EXPECT_TRUE(has(lastEvent("level_start"), "\"level\": 1"));
  ASSERT_TRUE(press(kClose));
  EXPECT_EQ(scene(), "game");

  pressPause();
  EXPECT_EQ(scene(), "pause_menu");
  ASSERT_TRUE(press("menu_ico_options_1-1.png"));
  EXPECT_EQ(scene(), "options");
  ASSERT_TRUE(press(kClose));
  EXPECT_EQ(scene(), "pause_menu");
  ASSERT_TRUE(press("RESUME PLAYING"));
  EXPECT_EQ(scene(), "game");

  // One full-strength shot to the right takes the three stars and reaches the teleport.
  shoot(150, 0);
  EXPECT_TRUE(has(lastEvent("shot"), "\"power\": 100, \"angle\": 0"));
  ASSERT_TRUE(runUntilScene("level_menu", 5000));
  EXPECT_EQ(events("shot").size(), 1u);
  EXPECT_EQ(events("star").size(), 3u);
  EXPECT_TRUE(has(lastEvent("level_end"), "\"won\": true")) << lastEvent("level_end");
  EXPECT_TRUE(has(lastEvent("level_end"), "\"stars\": 3")) << lastEvent("level_end");
  advanceMs(1500);

  // The next levels by the board's next-level button, each won by its stored run.
  for (int level = 2; level <= 4; ++level) {
    SCOPED_TRACE(level);
    ASSERT_TRUE(press("menu_next-level_1-1.png"));
    EXPECT_EQ(scene(), "game") << "no story after level 1";
    EXPECT_TRUE(has(lastEvent("level_start"), "\"level\": " + std::to_string(level)));
    ASSERT_TRUE(playStoredRun(level));
    ASSERT_TRUE(runUntilScene("level_menu", 3000));
    EXPECT_TRUE(has(lastEvent("level_end"), "\"won\": true")) << lastEvent("level_end");
    advanceMs(2000);
  }

  // Every ball of level 5 shot away in small hops: the last one at rest loses the level.
  ASSERT_TRUE(press("menu_next-level_1-1.png"));
  EXPECT_TRUE(has(lastEvent("level_start"), "\"level\": 5"));
  int balls = levels::record(5)->lives;
  std::size_t shots = events("shot").size();
  for (int i = 0; i < balls; ++i) {
    shoot(0, -40);
    advanceMs(1500);  // up and back down
  }
  EXPECT_EQ(events("shot").size(), shots + balls);
  EXPECT_EQ(m_game.run.ballsLeft, 0);
  ASSERT_TRUE(runUntilScene("level_menu", 15000));
  EXPECT_TRUE(has(lastEvent("level_end"), "\"won\": false")) << lastEvent("level_end");
  advanceMs(2000);

  ASSERT_TRUE(press("menu_retry-level_1-1.png"));
  EXPECT_EQ(scene(), "game");
  EXPECT_TRUE(has(lastEvent("level_start"), "\"level\": 5"));
  EXPECT_EQ(m_game.run.ballsLeft, balls) << "the level from nothing again";
  pressPause();
  ASSERT_TRUE(press("menu_ico_main-menu_1-1.png"));
  EXPECT_EQ(scene(), "main_menu");
  EXPECT_FALSE(m_shell->level().isRunning());

  // The selector shows the evening's work.
  ASSERT_TRUE(press("PLAY"));
  for (int level = 1; level <= 4; ++level) EXPECT_EQ(selectorLevel(level), (LevelButton{true, 3}));
  EXPECT_EQ(selectorLevel(5), (LevelButton{true, 0}));
  EXPECT_EQ(selectorLevel(6), (LevelButton{false, 0}));
}

}  // namespace
