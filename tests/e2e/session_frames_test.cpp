// The worst frame of an evening: from the launch through the menus and three levels, each
// level's end and the next one's start, drawn as a window of twice the content draws them (the
// software renderer, smooth scaling). Each tick's update and drawing is timed on the game's
// thread; the test prints the worst frame and where it came, and with ZUMBO_FRAME_BUDGET_MS
// set (a release build, a quiet machine) fails when a frame goes over it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "played_game.h"

using namespace zumbo;

namespace {

// A window's renderer scales smoothly; the hint must be set before the textures are made.
class SmoothScaling {
 public:
  SmoothScaling() { SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear"); }
  ~SmoothScaling() { SDL_ResetHint(SDL_HINT_RENDER_SCALE_QUALITY); }
};

class SessionFrames : public ::testing::Test, public SmoothScaling, public PlayedGame {
 protected:
  SessionFrames()
      : PlayedGame({.mode = engine::RenderMode::Offscreen, .contentScale = 2,
                    .frameTimes = &m_times}) {
    beforeTick = [this] { m_scenes.push_back(m_game.current_scene); };
  }

  engine::FrameTimes m_times;
  std::vector<std::string> m_scenes;  // the scene each tick began in
};

TEST_F(SessionFrames, ThroughTheMenusAndThreeLevels) {
  launchToTheMainMenu();
  winTheFirstLevel();
  for (int level = 2; level <= 3; ++level) {
    SCOPED_TRACE(level);
    ASSERT_TRUE(press("menu_next-level_1-1.png"));
    ASSERT_TRUE(playStoredRun(level));
    ASSERT_TRUE(runUntilScene("level_menu", 3000));
    advanceMs(2000);
  }
  ASSERT_TRUE(press("menu_ico_main-menu_1-1.png"));
  advanceMs(1000);

  const auto& frames = m_times.frames();
  ASSERT_EQ(frames.size(), m_scenes.size());
  auto worst = std::max_element(frames.begin(), frames.end(),
                                [](const auto& a, const auto& b) { return a.threadMs < b.threadMs; });
  std::vector<double> ms;
  for (const auto& f : frames) ms.push_back(f.threadMs);
  std::nth_element(ms.begin(), ms.begin() + ms.size() / 2, ms.end());
  std::size_t at = worst - frames.begin();
  std::printf("session of %zu frames: median %.2f ms, worst %.1f ms (frame %zu, in \"%s\")\n",
              frames.size(), ms[ms.size() / 2], worst->threadMs, at, m_scenes[at].c_str());
  std::map<std::string, std::vector<double>> byScene;
  for (std::size_t i = 0; i < frames.size(); ++i) byScene[m_scenes[i]].push_back(frames[i].threadMs);
  for (auto& [scene, times] : byScene) {
    std::sort(times.begin(), times.end());
    std::printf("  %-16s %4zu frames: median %5.2f ms, worst %5.1f ms\n",
                scene.empty() ? "(start)" : scene.c_str(), times.size(), times[times.size() / 2],
                times.back());
  }
  if (const char* budget = std::getenv("ZUMBO_FRAME_BUDGET_MS")) {
    EXPECT_LE(worst->threadMs, std::atof(budget)) << "frame " << at << " in " << m_scenes[at];
  }
}

}  // namespace
