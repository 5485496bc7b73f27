// The worst frame of an evening: from the launch through the menus, the selector, the story,
// the pause menu and three levels won by their stored runs, each result board sliding in and
// the next level's start, back to the main menu. The session is played once without drawing,
// as a player plays it (buttons pressed where their `scene` events put them), and recorded as
// a replay; the replay is then played in a real window (app/window_replay.h: the window's
// canvas, renderer and present, the software renderer at 960 x 640), every tick a frame drawn
// in full, each timed on the game's thread (processor time, so a busy machine does not inflate
// it). The test prints the worst frames and where they came; with ZUMBO_FRAME_BUDGET_MS set
// (scripts/measure-frames --session: a release build on an X server) it fails when a frame goes
// over it. ZUMBO_SESSION_REPLAY=FILE keeps the recorded session, for `zumbo --replay FILE`.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/replay_recorder.h"
#include "app/window_replay.h"
#include "played_game.h"

using namespace zumbo;

namespace {

constexpr int kLevels = 3;

// The session as a player plays it, recorded.
class RecordedSession : public PlayedGame {
 public:
  explicit RecordedSession(const std::string& path) {
    m_recorder = ReplayRecorder::create(
        m_rt.engine(), path,
        Replay{.version = m_game.app_version, .seed = 1, .alertsDrawn = true});
    beforeTick = [this] { m_recorder->beforeTick(); };
  }

  void play() {
    launchToTheMainMenu();
    ASSERT_TRUE(press("PLAY"));
    ASSERT_TRUE(press("1"));
    ASSERT_TRUE(press("menu_ico-top_close_1-1.png"));
    // The pause menu and back, before the first shot.
    pressPause();
    ASSERT_TRUE(press("RESUME PLAYING"));
    ASSERT_EQ(m_game.current_scene, "game");
    shoot(150, 0);
    ASSERT_TRUE(runUntilScene("level_menu", 5000));
    advanceMs(2000);
    for (int level = 2; level <= kLevels; ++level) {
      SCOPED_TRACE(level);
      ASSERT_TRUE(press("menu_next-level_1-1.png"));
      ASSERT_TRUE(playStoredRun(level));
      ASSERT_TRUE(runUntilScene("level_menu", 3000));
      advanceMs(2000);
    }
    ASSERT_TRUE(press("menu_ico_main-menu_1-1.png"));
    advanceMs(1000);
    m_recorder->finish();
  }

 private:
  std::shared_ptr<ReplayRecorder> m_recorder;
};

struct TimedFrame {
  double threadMs = 0;
  long long tick = 0;
  std::string scene;  // where the frame's tick began
};

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void printFrames(std::vector<TimedFrame> frames) {
  std::vector<double> ms;
  for (const auto& f : frames) ms.push_back(f.threadMs);
  std::sort(ms.begin(), ms.end());
  std::printf("session in a window, %zu frames: median %.2f ms, worst %.1f ms\n", ms.size(),
              ms[ms.size() / 2], ms.back());
  std::map<std::string, std::vector<double>> byScene;
  for (const auto& f : frames) byScene[f.scene].push_back(f.threadMs);
  for (auto& [scene, times] : byScene) {
    std::sort(times.begin(), times.end());
    std::printf("  %-16s %4zu frames: median %5.2f ms, worst %5.1f ms\n",
                scene.empty() ? "(start)" : scene.c_str(), times.size(), times[times.size() / 2],
                times.back());
  }
  std::sort(frames.begin(), frames.end(),
            [](const auto& a, const auto& b) { return a.threadMs > b.threadMs; });
  std::printf("  the worst frames:");
  for (std::size_t i = 0; i < std::min<std::size_t>(8, frames.size()); ++i)
    std::printf(" %.1f ms (tick %lld, %s)%s", frames[i].threadMs, frames[i].tick,
                frames[i].scene.c_str(), i + 1 < 8 ? "," : "\n");
}

}  // namespace

TEST(SessionFrames, ThroughTheMenusAndThreeLevelsInAWindow) {
  engine::TempDir folder;
  const char* keep = std::getenv("ZUMBO_SESSION_REPLAY");
  const std::string path = keep && *keep ? keep : folder.path() + "/session.replay";
  {
    RecordedSession session(path);
    session.play();
    if (HasFatalFailure()) return;
  }
  auto replay = parseReplay(readFile(path)).replay;
  ASSERT_TRUE(replay);

  WindowReplay window(*replay, {.renderer = "software", .width = 960, .height = 640,
                                .resources = engine::TestRuntime::repositoryAssets()});
  ASSERT_TRUE(window.open());
  Game& game = window.run().game();
  std::vector<TimedFrame> frames;
  std::vector<std::pair<double, long long>> holds;  // a frame held while new pictures decode
  for (;;) {
    TimedFrame at{.tick = window.ticksRun(), .scene = game.current_scene};
    auto begun = std::chrono::steady_clock::now();
    if (!window.frame()) break;
    double held = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                            begun).count();
    // A tick whose pictures were still decoding is two frames: its update, then its drawing.
    for (std::size_t i = frames.size(); i < window.frames().size(); ++i) {
      at.threadMs = window.frames()[i].threadMs;
      held -= window.frames()[i].wallMs;
      frames.push_back(at);
    }
    if (held > 1) holds.emplace_back(held, at.tick);
  }
  for (int level = 1; level <= kLevels; ++level)
    EXPECT_EQ(game.store.levelProgress(level).star3, 1) << "level " << level << " won in full";
  EXPECT_EQ(game.current_scene, "main_menu");
  ASSERT_FALSE(frames.empty());
  printFrames(frames);
  std::sort(holds.rbegin(), holds.rend());
  std::printf("  frames held on the screen while new pictures decoded:");
  for (const auto& [ms, tick] : holds) std::printf(" %.1f ms (tick %lld)", ms, tick);
  std::printf("\n");

  if (const char* budget = std::getenv("ZUMBO_FRAME_BUDGET_MS")) {
    for (const auto& f : frames)
      EXPECT_LE(f.threadMs, std::atof(budget)) << "tick " << f.tick << " in " << f.scene;
  }
}
