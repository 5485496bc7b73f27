#include "app/window_replay.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "app/game_run.h"
#include "app/replay_runner.h"
#include "engine/runtime/window_runner.h"
#include "engine/testing/temp_dir.h"
#include "engine/testing/test_runtime.h"

using namespace zumbo;

namespace {

using Picture = std::vector<std::uint32_t>;

// What the window shows: its surface, which SDL's software renderer draws into.
Picture windowPicture(SDL_Window* window) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return {};
  Picture picture;
  for (int y = 0; y < surface->h; ++y) {
    auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(
                                                            surface->pixels) + y * surface->pitch);
    picture.insert(picture.end(), row, row + surface->w);
  }
  return picture;
}

}  // namespace

// The benchmark's frames are the window's: the stored run of the cloudy level 11 (clouds
// drifting, the ball in flight) drawn frame by frame through the benchmark's window, and the
// same run played by the game's own window runner, which shows one of those very frames
// where it stops.
TEST(WindowReplay, DrawsTheFramesTheGamesWindowShows) {
  auto replay = storedLevelRun(ZUMBO_LEVEL_REPLAYS, 11);
  ASSERT_TRUE(replay);
  const std::string resources = engine::TestRuntime::repositoryAssets();
  constexpr long long kFrom = 140, kTo = 152;

  std::vector<Picture> frames;
  {
    WindowReplay window(*replay, {.renderer = "software", .resources = resources});
    ASSERT_TRUE(window.open());
    ASSERT_TRUE(window.runTo(kFrom));
    while (window.ticksRun() < kTo && window.frame())
      frames.push_back(windowPicture(window.run().engine().window()));
  }
  ASSERT_EQ(frames.size(), static_cast<std::size_t>(kTo - kFrom));
  EXPECT_NE(frames.front(), frames.back()) << "the level moves";

  engine::TempDir documents;
  std::ofstream(documents.path() + "/options.data") << "window_width=960~window_height=640~";
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  GameRun run({.mode = engine::RenderMode::Window,
               .audio = engine::AudioOutput::None,
               .resources = resources,
               .documents = documents.path(),
               .seed = replay->seed,
               .level = replay->level,
               .replaying = true});
  SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
  run.session().start();
  ReplayRunner runner(run.engine(), *replay);
  engine::runWindow(run.engine(), [&] {
    if (runner.ticksRun() >= kTo || !runner.beforeTick()) return false;
    run.setTick(runner.tick());
    return true;
  });
  Picture shown = windowPicture(run.engine().window());
  ASSERT_FALSE(shown.empty());
  bool found = false;
  for (const Picture& frame : frames) found = found || frame == shown;
  EXPECT_TRUE(found) << "the window's last frame is none of the benchmark's";
}
