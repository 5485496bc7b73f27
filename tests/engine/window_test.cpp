#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <ctime>
#include <string>
#include <vector>

#include "engine/runtime/window_runner.h"
#include "engine/testing/temp_dir.h"
#include "engine/testing/test_runtime.h"

using namespace engine;

namespace {

// A real window, on SDL's window-less video driver (its screen is 1024 × 768).
class WindowTest : public ::testing::Test {
 protected:
  // The documents folder is declared before the engine, so its path exists when the engine is
  // built and it is destroyed only after the engine.
  explicit WindowTest(AudioOutput audio = AudioOutput::None, WindowSettings settings = {})
      : m_engine({.mode = RenderMode::Window,
                  .audio = audio,
                  .resourceDir = TestRuntime::repositoryAssets(),
                  .documentsDir = m_documents.path(),
                  .window = settings}) {
    // Drops what opening the window has queued, so that a test begins with its own events alone.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }

  // The hint has to be set before SDL's video starts, which is when the first engine is built. A
  // fixture constructor's body would be too late.
  static void SetUpTestSuite() { SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy"); }

  /// Queues the events, then runs the window for `ticks` ticks.
  int run(const std::vector<SDL_Event>& events, int ticks = 2) {
    // Copied because SDL_PushEvent takes a pointer to a non-const event. SDL puts its own copy in
    // the queue, so the loop variable may go.
    for (SDL_Event e : events) SDL_PushEvent(&e);
    // Counts down at each question: with 2 it answers yes, yes, no.
    return runWindow(m_engine, [&ticks] { return ticks-- > 0; });
  }

  /// Runs the window until it shows a frame; false when `ticks` ticks ran without one. A loaded
  /// machine may run several ticks in one pass and the last of them unshown, so no tick count
  /// alone says a frame was drawn.
  bool runUntilAFrameIsShown(int ticks = 30) {
    bool shown = false;
    runWindow(
        m_engine, [&] { return !shown && ticks-- > 0; }, true, [&] { shown = true; });
    return shown;
  }

  SDL_Event windowEvent(SDL_WindowEventID what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.windowID = SDL_GetWindowID(m_engine.window());
    return e;
  }

  static SDL_Event key(Uint32 type, SDL_Keycode code, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    e.key.keysym.mod = mod;
    return e;
  }

  TempDir m_documents;
  Engine m_engine;
};

// The processor time of the calling thread.
double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Where the content's corners land in the window.
SDL_FRect contentInWindow(SDL_Window* window) {
  SDL_Renderer* renderer = SDL_GetRenderer(window);
  int left = 0, top = 0, right = 0, bottom = 0;
  // SDL answers in whole window units, which is why callers compare with a tolerance of about one.
  SDL_RenderLogicalToWindow(renderer, 0, 0, &left, &top);
  SDL_RenderLogicalToWindow(renderer, 480, 320, &right, &bottom);
  return {float(left), float(top), float(right - left), float(bottom - top)};
}

}  // namespace

TEST_F(WindowTest, AnySizeLetterboxesTheContentAndPicksTheImagesItsScaleCallsFor) {
  ASSERT_NE(m_engine.window(), nullptr);
  EXPECT_EQ(m_engine.contentScale(), 2) << "the window opens at twice the content size";
  // The scale is the smaller of width / 480 and height / 320. For 1000 × 480 that is min(2.08,
  // 1.5) = 1.5, so the content is 720 wide and leaves a bar of 140 on each side.
  struct Case {
    int width, height;
    double scale;
    bool hd;
  };
  const Case cases[] = {
      {720, 480, 1.5, false},          // the content's own shape: no bars
      {1000, 480, 1.5, false},         // wider: bars left and right
      {720, 700, 1.5, false},          // taller: bars above and below
      {840, 560, 1.75, true},          // just dense enough for the -hd twins
      {830, 553, 553 / 320.0, false},  // 1.728 reads as 1.7: standard images
      {480, 320, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    SDL_SetWindowSize(m_engine.window(), c.width, c.height);
    // The new size reaches the engine through the running window, so the scale is read only after
    // this.
    ASSERT_EQ(run({}), 0);
    EXPECT_DOUBLE_EQ(m_engine.contentScale(), c.scale);
    SDL_FRect content = contentInWindow(m_engine.window());
    EXPECT_NEAR(content.w / content.h, 1.5, 0.01) << "never stretched";
    EXPECT_NEAR(content.x, (c.width - content.w) / 2, 1) << "centred across";
    EXPECT_NEAR(content.y, (c.height - content.h) / 2, 1) << "centred down";
    // Bars on both axes at once would mean the content could still grow.
    EXPECT_TRUE(content.x < 1 || content.y < 1) << "as large as the window allows";
    // What is made from now on comes at the density of now.
    auto image = m_engine.display().newImage(nullptr, "ball.png", 20, 20);
    // Checked first, as the source is read through both pointers below.
    ASSERT_TRUE(image && image->bitmap());
    EXPECT_EQ(image->bitmap()->source().find("ball-hd.png") != std::string::npos, c.hd)
        << image->bitmap()->source();
    image->removeSelf();
  }
}

TEST_F(WindowTest, F11AndAltEnterSwitchFullScreenAndTheWindowKeepsItsOwnSize) {
  SDL_SetWindowSize(m_engine.window(), 700, 500);
  ASSERT_EQ(run({}), 0);
  DesktopWindow& window = *m_engine.desktopWindow();
  EXPECT_EQ(window.settings(), (WindowSettings{700, 500, false}));

  ASSERT_EQ(run({key(SDL_KEYDOWN, SDLK_F11), key(SDL_KEYUP, SDLK_F11)}), 0);
  EXPECT_TRUE(window.isFullscreen());
  EXPECT_EQ(window.settings(), (WindowSettings{700, 500, true}))
      << "the size out of full screen is the one kept";
  // The driver's screen is 1024 × 768, and 1024 / 480 = 2.13 is less than 768 / 320 = 2.4, so the
  // width decides.
  EXPECT_DOUBLE_EQ(m_engine.contentScale(), 1024 / 480.0) << "full screen is the whole screen";

  // The same switch in the other direction, this time by Alt and Enter.
  ASSERT_EQ(run({key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT)}), 0);
  EXPECT_FALSE(window.isFullscreen());
  ASSERT_EQ(run({key(SDL_KEYDOWN, SDLK_RETURN)}), 0);
  EXPECT_FALSE(window.isFullscreen()) << "Enter alone is the game's";
  EXPECT_EQ(window.settings(), (WindowSettings{700, 500, false}));
}

TEST_F(WindowTest, TheWindowsKeysReachTheGameExceptTheFullScreenOnes) {
  std::vector<std::string> keys;
  m_engine.input().addKeyListener([&](const KeyEvent& e) {
    keys.push_back(e.keyName + (e.phase == KeyPhase::Down ? " down" : " up"));
    return true;
  });
  // F11 is kept from the game on its release as well as its press, and the keypad's Enter with the
  // right Alt counts as a switch too. Only Escape is left to be recorded.
  ASSERT_EQ(
      run({key(SDL_KEYDOWN, SDLK_F11), key(SDL_KEYUP, SDLK_F11), key(SDL_KEYDOWN, SDLK_ESCAPE),
           key(SDL_KEYUP, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_KP_ENTER, KMOD_RALT)}),
      0);
  EXPECT_EQ(keys, (std::vector<std::string>{"back down", "back up"})) << "Escape is the back key";
}

TEST_F(WindowTest, LosingTheFocusTellsTheGameInTheNextTickAfterItsTouchesAreLetGo) {
  std::vector<std::string> seen;
  m_engine.input().addTouchListener([&](const TouchEvent& e) {
    seen.push_back(e.phase == TouchPhase::Cancelled ? "touch cancelled" : "touch");
    return true;
  });
  m_engine.onFocusLost([&] { seen.push_back("focus lost"); });
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.button = SDL_BUTTON_LEFT;
  press.button.x = 100;
  press.button.y = 100;
  // Both events are queued together, so the order in the record comes from the engine: the open
  // touch is cancelled before the game hears of the lost focus.
  ASSERT_EQ(run({press, windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)}), 0);
  EXPECT_EQ(seen, (std::vector<std::string>{"touch", "touch cancelled", "focus lost"}));

  seen.clear();
  SDL_Event lost = windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  SDL_PushEvent(&lost);
  int ticks = 2;
  // Called directly because run() has no way to pass the last argument. With false there, the same
  // focus loss must reach neither listener.
  ASSERT_EQ(runWindow(
                m_engine, [&] { return ticks-- > 0; }, false),
            0);
  EXPECT_TRUE(seen.empty()) << "a replay on show plays its own input, whatever the viewer does";
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE) << "the mouse pointer is the finger";
}

TEST_F(WindowTest, AHiddenWindowSleepsOnItsEventsAndDrawsNothing) {
  int ticks = 0;
  m_engine.frameListeners().add([&](const FrameEvent&) { ++ticks; });
  SDL_HideWindow(m_engine.window());
  // Read before the timer is set, so the run takes at least its 400 ms however late it starts.
  double cpuBefore = threadCpuMs();
  Uint64 before = SDL_GetTicks64();
  // The window is closed from SDL's timer thread, the one event it gets while hidden.
  std::atomic<bool> closeSent = false;
  SDL_TimerID closer = SDL_AddTimer(
      400,
      [](Uint32, void* sent) -> Uint32 {
        static_cast<std::atomic<bool>*>(sent)->store(true);
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
        return 0;
      },
      &closeSent);
  ASSERT_EQ(runWindow(m_engine), 0);
  double wallMs = double(SDL_GetTicks64() - before);
  double cpuMs = threadCpuMs() - cpuBefore;
  SDL_RemoveTimer(closer);
  // Told by the close itself, not by the clock: a loaded machine may start the wait late.
  EXPECT_TRUE(closeSent) << "it waited for the close";
  EXPECT_EQ(ticks, 0) << "no tick while hidden";
  // The loop's own thread: a loaded machine only gives it less time, never more.
  EXPECT_LT(cpuMs, 0.5 * wallMs) << "asleep, not spinning";
}

namespace {

// The same window with a silent sound output, for tests that need working channels; the plain
// fixture opens none.
class WindowWithSoundTest : public WindowTest {
 protected:
  WindowWithSoundTest() : WindowTest(AudioOutput::Silent) {}
};

}  // namespace

TEST_F(WindowWithSoundTest, AnOutputThatGoesAwayIsOpenedAgainAndTheMusicGoesOn) {
  Audio& audio = m_engine.audio();
  ASSERT_TRUE(audio.isAvailable());
  audio.setVolume(1, 0.5);
  // The endless music must survive the change of device, while the applause on channel 9, played
  // once, must not.
  ASSERT_TRUE(audio.play(1, audio.loadStream("defaultmusic.mp3"), {.forever = true}));
  ASSERT_TRUE(audio.play(9, audio.loadSound("applause")));
  SDL_Event removed{};
  removed.type = SDL_AUDIODEVICEREMOVED;
  removed.adevice.which = 2;  // an open device: SDL numbers those from 2
  ASSERT_EQ(run({removed}), 0);
  EXPECT_TRUE(audio.isAvailable()) << "the system's output at once, where there is one";
  EXPECT_FALSE(audio.isDeviceLost());
  EXPECT_EQ(audio.channelInfo(1).state, ChannelState::Playing);
  // -1 asks for the volume without changing it. Half of SDL_mixer's full 128 is 64, so the
  // reopened output has got its volume back.
  EXPECT_EQ(Mix_VolumeMusic(-1), 64);
  EXPECT_EQ(audio.channelInfo(9).state, ChannelState::Stopped) << "a sound once is gone with it";

  SDL_Event unopened = removed;  // one the game never opened, and a microphone
  unopened.adevice.which = 0;
  SDL_Event microphone = removed;
  microphone.adevice.iscapture = 1;
  ASSERT_TRUE(audio.play(9, audio.loadSound("applause")));
  ASSERT_EQ(run({unopened, microphone}), 0);
  // Reopening the output would have stopped this sound, as it did above, so its playing on shows
  // that both events were ignored.
  EXPECT_EQ(audio.channelInfo(9).state, ChannelState::Playing) << "leave the game's output be";
}

TEST_F(WindowTest, AFrameThatDrawsWhatTheWindowShowsIsNotDrawnAgain) {
  SDL_SetWindowSize(m_engine.window(), 480, 320);
  ASSERT_EQ(run({}), 0);
  auto rect = m_engine.display().newRect(nullptr, 10, 10, 20, 20);
  rect->fillColor = {1, 0, 0, 1};
  auto label = m_engine.display().newText(nullptr, "A", 100, 100, "", 12);
  auto pixel = [&](int x, int y) {
    Uint32 rgba = 0;
    SDL_Rect at{x, y, 1, 1};
    SDL_RenderReadPixels(SDL_GetRenderer(m_engine.window()), &at, SDL_PIXELFORMAT_RGBA8888, &rgba,
                         4);
    return rgba;
  };
  const Uint32 red = 0xff0000ff, black = 0x000000ff;
  EXPECT_TRUE(m_engine.draw());
  EXPECT_FALSE(m_engine.draw()) << "nothing changed";
  EXPECT_EQ(pixel(15, 15), red) << "and the window still shows it";
  rect->x += 30;
  EXPECT_TRUE(m_engine.draw());
  EXPECT_EQ(pixel(15, 15), black);
  label->setText("B");  // a new picture, perhaps at the old one's address
  EXPECT_TRUE(m_engine.draw());
  EXPECT_FALSE(m_engine.draw());
  m_engine.redrawWindow();  // the window was uncovered
  EXPECT_TRUE(m_engine.draw());
  SDL_SetWindowSize(m_engine.window(), 600, 400);
  ASSERT_TRUE(runUntilAFrameIsShown()) << "the resized window is drawn";
  EXPECT_FALSE(m_engine.draw()) << "in full, by the runner";
}
