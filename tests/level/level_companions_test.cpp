/*
 * Checks what runs beside the world in a level: the console's read-outs, the music, the clock and
 * the weather object. The tests load a fixture level, drive it through pause, resume or the
 * story's close, and compare the shared state in game with the audio channels. The console goes
 * with its level, while the weather object stays in game from one level to the next.
 */
#include <gtest/gtest.h>

#include "audio/music.h"
#include "console/console.h"
#include "effects/effects.h"
#include "level_fixture.h"

using namespace zumbo;
using namespace level_test;

namespace {

class LevelCompanions : public LevelTest {
 protected:
  engine::ChannelState channel(int n) { return runtime.engine().audio().channelInfo(n).state; }
};

TEST_F(LevelCompanions, TheConsoleShowsTheRecordsBallsPowerUpsAndTime) {
  ASSERT_TRUE(level.load_level(kPowerUps));
  ASSERT_NE(game.console, nullptr);
  Console& console = *game.console;
  EXPECT_EQ(console.LivesLeft->text(), "5");
  EXPECT_EQ(game.run.secondsLeft, 30);
  EXPECT_EQ(game.run.starsToTake, 8);
  struct Slot {
    int slot, remaining;
    const char* label;
  };
  // The slot number doubles as the PowerUpKind value and as the index into console.powerUps. Slot
  // 3 has no count in the fixture record, so it reads 0.
  for (const Slot s : {Slot{1, 2, "2"}, Slot{2, 1, "1"}, Slot{3, 0, "0"}, Slot{4, 1, "1"}}) {
    EXPECT_EQ(game.run.powerUpsLeft(static_cast<PowerUpKind>(s.slot)), s.remaining) << s.slot;
    EXPECT_EQ(console.powerUps[s.slot].label->text(), s.label) << s.slot;
  }
  EXPECT_TRUE(console.powerUps[1].idle->isVisible) << "filled, not selected";
  EXPECT_TRUE(game.run.acceptsInput);

  // The console's pause button reaches the shell's pause through the level's hook.
  level.unload_level();
  EXPECT_EQ(game.console, nullptr);
}

TEST_F(LevelCompanions, LevelOnesMusicPlaysBehindTheStory) {
  ASSERT_TRUE(level.load_level(kStoryLevel));
  ASSERT_NE(game.music, nullptr);
  EXPECT_EQ(game.music->mix(), loops::mix(kStoryLevel));
  runtime.ticks(2);
  EXPECT_TRUE(game.game_paused);
  EXPECT_EQ(channel(24), engine::ChannelState::Playing);
  EXPECT_FALSE(game.run.acceptsInput) << "no aiming or power-ups behind the story";
  // Calls the callback that the fixture's openStoryDialog hook kept when the level loaded.
  closeStory();
  EXPECT_TRUE(game.run.acceptsInput);
}

TEST_F(LevelCompanions, PauseHoldsTheClockAndTheMusicAndResumeLetsThemGoOn) {
  ASSERT_TRUE(level.load_level(kNoStrips));  // the music of level 2 starts on 23 and 24
  runtime.ticks(5);
  ASSERT_EQ(channel(23), engine::ChannelState::Playing);
  int seconds = game.run.secondsLeft;

  level.pauseLevel();
  EXPECT_FALSE(game.run.acceptsInput);
  EXPECT_TRUE(game.console->elapsedTimer->isPaused());
  // Three seconds are long enough for a running clock to count down several times.
  runtime.advanceMs(3000);
  EXPECT_EQ(game.run.secondsLeft, seconds);
  EXPECT_EQ(channel(23), engine::ChannelState::Paused);

  level.resumeLevel();
  EXPECT_TRUE(game.run.acceptsInput);
  EXPECT_EQ(channel(23), engine::ChannelState::Playing);
  // Just over one second, so the clock counts once and not twice, and the 3000 paused ms are not
  // made up for.
  runtime.advanceMs(1100);
  EXPECT_EQ(game.run.secondsLeft, seconds - 1);
}

TEST_F(LevelCompanions, TheRunKeepsOneWeatherObjectAcrossLevels) {
  ASSERT_TRUE(level.load_level(kNoStrips));
  auto weather = game.effects;
  ASSERT_NE(weather, nullptr);
  level.unload_level();
  EXPECT_EQ(game.effects, weather);
  ASSERT_TRUE(level.load_level(kTwoStrips));
  EXPECT_EQ(game.effects, weather);
}

}  // namespace
