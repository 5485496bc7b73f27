// A player's run recorded from the launch plays back headless, as the program plays a replay,
// to the same events at the same ticks.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/game_run.h"
#include "app/replay_recorder.h"
#include "played_game.h"

using namespace zumbo;

namespace {

// Copies the whole stream buffer at once. A file that cannot be opened gives an empty string and
// no failure here.
std::string read(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(RecordedRun, FromTheLaunchThroughTheMenusAndAWinPlaysBackToTheSameEvents) {
  engine::TempDir dir;
  std::string file = dir.file("run.replay");
  std::vector<std::string> played;
  {
    // The recorded game ends with this block, before the playback starts a game of its own, so the
    // file's path and the played lines are declared outside it.
    PlayedGame game;
    auto recorder = ReplayRecorder::create(game.m_rt.engine(), file,
                                           {.version = std::string(kAppVersion), .seed = 1});
    ASSERT_TRUE(recorder->good());
    // The hook is set before the launch, so the launch's ticks are recorded too. It borrows the
    // local recorder by reference, so the game must not tick once this block is left.
    game.beforeTick = [&recorder] { recorder->beforeTick(); };
    game.launchToTheMainMenu();
    ASSERT_TRUE(game.press("OPTIONS"));
    ASSERT_TRUE(game.press("menu_ico_minus_1-1.png"));
    game.back();
    game.winTheFirstLevel();
    ASSERT_TRUE(game.press("menu_next-level_1-1.png"));
    game.shoot(60, -60);
    game.advanceMs(3000);
    game.back();
    recorder->finish();
    played = game.m_game.events->lines();
    // The first level was won, while the second is still under way when the back key opens the
    // pause menu, hence one end and two starts.
    EXPECT_EQ(game.events("level_end").size(), 1u);
    EXPECT_EQ(game.events("level_start").size(), 2u);
    EXPECT_EQ(game.scene(), "pause_menu");
  }
  auto parsed = parseReplay(read(file));
  ASSERT_TRUE(parsed.replay) << read(file);
  auto replayed = playReplayHeadless(*parsed.replay, engine::TestRuntime::repositoryAssets());
  EXPECT_EQ(replayed.refused, "");
  EXPECT_TRUE(replayed.mismatches.empty());
  // Whole lines are compared in order, so an event missing, added or moved fails the test.
  EXPECT_EQ(replayed.events, played);
}

}  // namespace

// Two fingers at once: one rests on OPTIONS while the other taps PLAY. The replay keeps both,
// each with its own number, so it opens the level selector as the run did.
TEST(RecordedRun, TwoFingersAtOncePlayBackAsTheyWereTouched) {
  engine::TempDir dir;
  std::string file = dir.file("run.replay");
  std::vector<std::string> played;
  {
    PlayedGame game;
    auto recorder = ReplayRecorder::create(game.m_rt.engine(), file,
                                           {.version = std::string(kAppVersion), .seed = 1});
    game.beforeTick = [&recorder] { recorder->beforeTick(); };
    game.launchToTheMainMenu();
    SceneShown menu = game.shown();
    // `find` returns null for an unknown name and otherwise a pointer into `menu`, so the scene
    // stays in a local and both results are checked before they are followed.
    ASSERT_TRUE(menu.find("OPTIONS") && menu.find("PLAY"));
    engine::Point options = menu.find("OPTIONS")->centre(), play = menu.find("PLAY")->centre();
    // Each touch gets a tick of its own, so no two phases share one.
    auto touch = [&](engine::TouchPhase phase, engine::Point at, int finger) {
      game.m_rt.touch(phase, at.x, at.y, finger);
      game.tick();
    };
    touch(engine::TouchPhase::Began, options, 1);
    touch(engine::TouchPhase::Began, play, 2);
    touch(engine::TouchPhase::Ended, play, 2);
    game.advanceMs(1000);
    // Finger 1 lifts at (0, 0) instead of the OPTIONS centre where it came down, and only after
    // PLAY has had a second to take effect.
    touch(engine::TouchPhase::Ended, {0, 0}, 1);
    game.advanceMs(1000);
    recorder->finish();
    played = game.m_game.events->lines();
    EXPECT_EQ(game.shown().name, "level_selector");
  }
  std::string text = read(file);
  // The newline in the pattern pins the number to the end of its line, so a finger 21 would not
  // match.
  EXPECT_NE(text.find(" finger 2\n"), std::string::npos) << text;
  auto parsed = parseReplay(text);
  ASSERT_TRUE(parsed.replay) << text;
  auto replayed = playReplayHeadless(*parsed.replay, engine::TestRuntime::repositoryAssets());
  EXPECT_TRUE(replayed.mismatches.empty());
  EXPECT_EQ(replayed.events, played);
}
