/*
 * Checks that losing the window's focus in a running level opens the pause menu, while the main
 * menu and the story dialog stay as they are. The loss is recorded as a press of the back key,
 * which lets a replay pause at the same tick. The tests move through the shell and read the scene
 * shown.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/replay.h"
#include "app/replay_recorder.h"
#include "engine/testing/temp_dir.h"
#include "tests/shell/shell_fixture.h"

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

  // Level 2, because level 1 opens with the story dialog and would not yet be in play when the
  // focus goes.
  m_shell->switch_level(2);
  advanceMs(400);
  ASSERT_EQ(scene(), "game");
  loseFocus();
  EXPECT_EQ(scene(), "pause_menu");
  EXPECT_TRUE(m_game.game_paused);

  // A second loss must not act as another back key, which on the pause menu would resume the
  // level.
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

TEST_F(FocusPauseTest, ARecordedRunKeepsThePauseAndItsReplayPausesAtTheSameTick) {
  engine::TempDir dir;
  std::string path = dir.file("run.replay");
  launchToMainMenu();
  m_shell->switch_level(2);
  advanceMs(400);
  {
    auto recorder =
        ReplayRecorder::create(m_rt.engine(), path, {.version = m_game.app_version, .seed = 1});
    for (int tick = 0; tick < 5; ++tick) {
      recorder->beforeTick();
      if (tick == 2) m_rt.engine().focusLost();
      m_rt.ticks(1);
    }
    // The recording is read back only after finish() and the end of this block.
    recorder->finish();
  }
  EXPECT_EQ(scene(), "pause_menu");
  std::ifstream in(path);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  auto replay = parseReplay(text);
  ASSERT_TRUE(replay.errors.empty());
  ASSERT_TRUE(replay.replay);
  std::vector<std::string> items;
  for (const auto& item : replay.replay->items) items.push_back(writeReplayItem(item));
  EXPECT_EQ(items, (std::vector<std::string>{"3 key back down\n", "3 key back up\n"}))
      << "queued in tick 2, after its input: dispatched by tick 3, as the replay will";
}
