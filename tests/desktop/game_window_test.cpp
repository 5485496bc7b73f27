/*
 * Opens the whole game in a window and checks that its size and full-screen state survive in the
 * options file. Each test first puts an options file in a temporary documents folder, then builds
 * a GameRun on that folder and reads the size of its SDL window. The first test also changes the
 * window, destroys the run and opens a second one on the same folder.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "app/game_run.h"
#include "engine/runtime/window_runner.h"
#include "engine/testing/temp_dir.h"
#include "engine/testing/test_runtime.h"
#include "persistence/database.h"

using namespace zumbo;

namespace {

// The game's window on SDL's window-less video driver (its screen is 1024 × 768).
std::unique_ptr<GameRun> openGame(const std::string& documents) {
  // SDL reads the hint when its video part starts, so it must be set before the GameRun is built.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  return std::make_unique<GameRun>(
      GameRunOptions{.mode = engine::RenderMode::Window,
                     .resources = engine::TestRuntime::repositoryAssets(),
                     .documents = documents});
}

SDL_Point windowSize(GameRun& run) {
  SDL_Point size{};
  SDL_GetWindowSize(run.engine().window(), &size.x, &size.y);
  return size;
}

// The callback counts down this function's own copy of ticks: for 1 it answers 1 > 0, then 0 > 0,
// which ends the run.
void runTicks(GameRun& run, int ticks) {
  engine::runWindow(run.engine(), [&ticks] { return ticks-- > 0; });
}

}  // namespace

TEST(GameWindow, OpensAsThePlayerLeftItAndRemembersItOnLeaving) {
  engine::TempDir documents;
  // The unnamed stream closes at the end of the statement, so the text is in the file before the
  // game opens it.
  std::ofstream(documents.file(Database::kOptionsFile))
      << "music=0.4~sound=0.8~window_width=800~window_height=500~window_fullscreen=0~";
  auto run = openGame(documents.path());
  ASSERT_NE(run->engine().window(), nullptr);
  EXPECT_EQ(windowSize(*run).x, 800);
  EXPECT_EQ(windowSize(*run).y, 500);
  EXPECT_DOUBLE_EQ(run->engine().contentScale(), 500 / 320.0);

  SDL_SetWindowSize(run->engine().window(), 900, 600);
  // A tick at 900 × 600 comes before full screen, because that is the size expected in the file,
  // not the full-screen one.
  runTicks(*run, 1);
  run->engine().desktopWindow()->toggleFullscreen();
  runTicks(*run, 1);
  run.reset();

  Database store(documents.path(), 5, 5);
  EXPECT_EQ(store.getWindow(), (engine::WindowSettings{900, 600, true}));
  EXPECT_EQ(store.getMusic(), 0.4);

  run = openGame(documents.path());
  EXPECT_TRUE(run->engine().desktopWindow()->isFullscreen()) << "back in full screen";
  run->engine().desktopWindow()->toggleFullscreen();
  EXPECT_EQ(windowSize(*run).x, 900) << "and out of it at the player's size";
  EXPECT_EQ(windowSize(*run).y, 600);
}

TEST(GameWindow, AFileFromBeforeTheWindowOpensAtTheOpeningSize) {
  engine::TempDir documents;
  std::ofstream(documents.file(Database::kOptionsFile)) << "music=0.4~sound=0.8~menu_size=3~";
  auto run = openGame(documents.path());
  EXPECT_EQ(windowSize(*run).x, 960);
  EXPECT_EQ(windowSize(*run).y, 640);
  EXPECT_EQ(run->game().store.getMusic(), 0.4);
}

TEST(GameWindow, AStoredSizeLargerThanTheScreenIsFittedToIt) {
  engine::TempDir documents;
  Database(documents.path(), 5, 5).setWindow({3000, 2000, false});
  auto run = openGame(documents.path());
  EXPECT_LE(windowSize(*run).x, 1024);
  EXPECT_LE(windowSize(*run).y, 768);
}
