#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/runtime/window_runner.h"
#include "engine/testing/temp_dir.h"
#include "engine/testing/test_runtime.h"

using namespace engine;

TEST(WindowRunner, AResizedWindowChangesTheContentScaleAndTheImagesFoundNext) {
  // A real window, on SDL's window-less video driver.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  TempDir documents;
  Engine engine({.mode = RenderMode::Window,
                 .audio = AudioOutput::None,
                 .resourceDir = TestRuntime::repositoryAssets(),
                 .documentsDir = documents.path()});
  ASSERT_NE(engine.window(), nullptr);
  EXPECT_EQ(engine.contentScale(), 2) << "the window opens at twice the content size";
  EXPECT_EQ(engine.assets().image("ball.png")->file, "images/ball-hd.png");

  SDL_SetWindowSize(engine.window(), 720, 480);
  engine.timers().performWithDelay(1, [&](const TimerEvent&) { engine.system().requestExit(); });
  EXPECT_EQ(runWindow(engine), 0);
  EXPECT_EQ(engine.contentScale(), 1.5);
  EXPECT_EQ(engine.assets().image("ball.png")->file, "images/ball.png");
}
