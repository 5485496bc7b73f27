#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "game/game.h"
#include "app/shell.h"
#include "engine/testing/temp_dir.h"
#include "engine/testing/test_runtime.h"

using namespace zumbo;

namespace {

// The game through its menus into a level and its pause, on the player's own sound output.
void playAWhile(engine::TestRuntime& rt, Shell& shell, Game& game) {
  rt.advanceMs(1000);
  ASSERT_EQ(game.current_scene, "main_menu");
  shell.switch_level(2);
  rt.advanceMs(500);
  ASSERT_EQ(game.current_scene, "game");
  rt.touch(engine::TouchPhase::Began, 100, 200);
  rt.touch(engine::TouchPhase::Moved, 40, 240);
  rt.ticks(1);
  rt.touch(engine::TouchPhase::Ended, 40, 240);
  rt.advanceMs(3000);
  rt.key("back", engine::KeyPhase::Down);
  rt.advanceMs(400);
  ASSERT_EQ(game.current_scene, "pause_menu");
  rt.key("back", engine::KeyPhase::Down);
  rt.advanceMs(400);
  EXPECT_EQ(game.current_scene, "game");
}

}  // namespace

TEST(NoAudioDevice, TheGameRunsSilentWhateverTheSoundOutput) {
  struct Case {
    const char* driver;
    bool heard;
  };
  // No such driver, a driver that is not there, and SDL's file "device".
  const Case cases[] = {{"none", false}, {"pulseaudio_broken", false}, {"disk", true}};
  engine::TempDir scratch;
  setenv("SDL_DISKAUDIOFILE", scratch.file("sound.raw").c_str(), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.driver);
    setenv("SDL_AUDIODRIVER", c.driver, 1);
    {
      engine::TestRuntime rt({.audio = engine::AudioOutput::Device});
      EXPECT_EQ(rt.engine().audio().isAvailable(), c.heard);
      Game game(rt.engine());
      std::ostringstream log;
      auto shell = Shell::create(game, {.deviceLog = &log});
      playAWhile(rt, *shell, game);
    }
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// With no sound card ALSA wrote eight lines to standard error at every look for one (272 lines
// in 33 seconds); the game now says once, in one line, that it plays silent.
TEST(NoAudioDevice, AMachineWithoutASoundCardIsToldOnceInOneLine) {
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  setenv("ALSA_CONFIG_PATH", "/nonexistent/alsa.conf", 1);  // no card, whatever the machine has
  ::testing::internal::CaptureStderr();
  {
    engine::TestRuntime rt({.audio = engine::AudioOutput::Device});
    for (int look = 0; look < 4; ++look) rt.engine().audio().reopenDevice();
    EXPECT_FALSE(rt.engine().audio().isAvailable());
  }
  std::string said = ::testing::internal::GetCapturedStderr();
  unsetenv("ALSA_CONFIG_PATH");
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_EQ(said.find("ALSA lib"), std::string::npos) << said;
  std::istringstream lines(said);
  int told = 0;
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with("warning: ")) ++told;
  EXPECT_EQ(told, 1) << said;
  EXPECT_NE(said.find("no sound output"), std::string::npos) << said;
}
