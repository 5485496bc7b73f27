#include "engine/runtime/window_runner.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "engine/runtime/gamepad_input.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "engine/runtime/program_end.h"
#endif

namespace engine {

namespace {

// How often a lost audio device is looked for again when no new device was announced (a sound
// server that restarts announces nothing).
constexpr Uint64 kAudioRetryMs = 2000;

bool isWindowEvent(const SDL_Event& e, SDL_WindowEventID what) {
  return e.type == SDL_WINDOWEVENT && e.window.event == what;
}

// The window's SDL events to the engine: input, size, focus, full screen and the audio device.
class EventPump {
 public:
  EventPump(Engine& engine, bool playerInput)
      : m_engine(engine),
        m_playerInput(playerInput),
        m_input(engine.input()),
        m_gamepads(engine.input()) {
    m_input.setContentSize(engine.contentWidth(), engine.contentHeight());
  }

  /// Feeds pending SDL events to the engine; false when the window closed.
  bool pump() {
    m_input.setArea(windowArea());
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (!take(e)) return false;
    retryLostAudio();
    return true;
  }

  /// Minimised or hidden: sleeps on the event queue, drawing nothing, until the window is seen
  /// again; false when it closed meanwhile.
  bool sleepOutOfSight() {
    DesktopWindow* window = m_engine.desktopWindow();
    while (window && window->isOutOfSight()) {
      SDL_Event e;
      if (SDL_WaitEventTimeout(&e, static_cast<int>(kAudioRetryMs)) && !take(e)) return false;
      retryLostAudio();
    }
    return true;
  }

 private:
  bool take(const SDL_Event& e) {
    if (e.type == SDL_QUIT) return false;
    if (DesktopWindow* window = m_engine.desktopWindow(); window && window->handle(e)) return true;
    if (isWindowEvent(e, SDL_WINDOWEVENT_SIZE_CHANGED)) {
      m_engine.followWindowSize();
      m_input.setArea(windowArea());
    }
    if (isWindowEvent(e, SDL_WINDOWEVENT_EXPOSED) || e.type == SDL_RENDER_TARGETS_RESET ||
        e.type == SDL_RENDER_DEVICE_RESET)
      m_engine.redrawWindow();
    audioDevice(e);
    // A replay on show plays its own input: the viewer's window and focus are not the game's.
    if (!m_playerInput) return true;
    if (m_gamepads.translate(e)) return true;
    m_input.translate(e);
    if (isWindowEvent(e, SDL_WINDOWEVENT_FOCUS_LOST)) m_engine.focusLost();
    return true;
  }

  void audioDevice(const SDL_Event& e) {
    Audio& audio = m_engine.audio();
    // A removed device with a number is one that was open: the game's, the only one it opens.
    if (e.type == SDL_AUDIODEVICEREMOVED && !e.adevice.iscapture && e.adevice.which != 0) {
      audio.deviceLost();
      audio.reopenDevice();  // the system may have another output at hand
    }
    if (e.type == SDL_AUDIODEVICEADDED && !e.adevice.iscapture && audio.isDeviceLost())
      audio.reopenDevice();
  }

  void retryLostAudio() {
    Audio& audio = m_engine.audio();
    Uint64 now = SDL_GetTicks64();
    if (!audio.isDeviceLost() || now - m_lastAudioTry < kAudioRetryMs) return;
    m_lastAudioTry = now;
    audio.reopenDevice();
  }

  // The window's corners in content points, as the renderer letterboxes the content.
  WindowArea windowArea() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(m_engine.window(), &w, &h);
    SDL_Renderer* renderer = SDL_GetRenderer(m_engine.window());
    float left = 0, top = 0, right = 0, bottom = 0;
    SDL_RenderWindowToLogical(renderer, 0, 0, &left, &top);
    SDL_RenderWindowToLogical(renderer, w, h, &right, &bottom);
    return {left, top, right - left, bottom - top};
  }

  Engine& m_engine;
  bool m_playerInput;
  WindowInput m_input;
  GamepadInput m_gamepads;
  Uint64 m_lastAudioTry = 0;
};

// The window's loop: each pass pumps the events, runs the ticks that are due at a fixed step and
// draws a frame; the desktop sleeps between passes, a browser calls a pass for each of its frames.
class WindowLoop {
 public:
  WindowLoop(Engine& engine, const std::function<bool()>& beforeUpdate, bool playerInput,
             const std::function<void()>& firstFrameShown, FrameTimes* times)
      : m_engine(engine),
        m_pump(engine, playerInput),
        m_beforeUpdate(beforeUpdate),
        m_firstFrameShown(firstFrameShown),
        m_times(times),
        m_last(SDL_GetTicks64()) {}

  /// One pass; false when the loop is over (the window closed, exit asked, the run ended).
  bool step() {
    if (m_engine.system().exitRequested() || !m_pump.pump()) return false;
    if (m_engine.desktopWindow()->isOutOfSight()) return waitOutOfSight();
    if (m_drawOwed) return drawOnceDecoded();
    Uint64 now = SDL_GetTicks64();
    m_pending += static_cast<double>(now - m_last);
    m_last = now;
    // A fixed step: catch up a little after a stall, never spiral.
    m_pending = std::min(m_pending, Engine::kTickMs * 5);
    bool ticked = false;
    if (m_times && m_pending >= Engine::kTickMs) m_times->begin();
    while (m_pending >= Engine::kTickMs) {
      if (m_beforeUpdate && !m_beforeUpdate()) return false;
      m_engine.update();
      m_pending -= Engine::kTickMs;
      ticked = true;
    }
    if (ticked && m_engine.display().picturesPending()) {
      // New pictures (a level's start, a menu's) are still being decoded: the frame shown stays
      // until they are, and the one that shows them is drawn then.
      m_drawOwed = true;
      if (m_times) m_times->end(false);
      return true;
    }
    bool drawn = ticked && m_engine.draw();
    if (ticked && m_times) m_times->end(drawn);
    if (drawn) shown();
    return true;
  }

  /// Until the next tick is due, in milliseconds (at least 1).
  int untilNextTick() const {
    if (m_drawOwed) return 1;  // the wait is on the pictures (drawOnceDecoded)
    return std::max(static_cast<int>(Engine::kTickMs - m_pending), 1);
  }

 private:
  // The held frame: no tick runs and the time held is not caught up, so the game goes on from
  // where it was shown, and a replay's ticks are the same as without the wait.
  bool drawOnceDecoded() {
    bool decoded = m_engine.display().waitForPictures(static_cast<int>(Engine::kTickMs));
    m_last = SDL_GetTicks64();
    if (!decoded) return true;
    m_drawOwed = false;
    m_engine.prepareDraw();  // still held: the frame shown next costs a frame's drawing only
    if (m_times) m_times->begin();
    bool drawn = m_engine.draw();
    if (m_times) m_times->end(drawn);
    if (drawn) shown();
    return true;
  }

  void shown() {
    if (!std::exchange(m_shown, true) && m_firstFrameShown) m_firstFrameShown();
  }

  bool waitOutOfSight() {
#ifndef __EMSCRIPTEN__
    // A browser calls no pass while its page is out of sight.
    if (!m_pump.sleepOutOfSight()) return false;
#endif
    m_last = SDL_GetTicks64();  // the time out of sight is not caught up
    m_engine.redrawWindow();
    return true;
  }

  Engine& m_engine;
  EventPump m_pump;
  const std::function<bool()>& m_beforeUpdate;
  const std::function<void()>& m_firstFrameShown;
  FrameTimes* m_times;
  Uint64 m_last;
  double m_pending = 0;
  bool m_shown = false;
  bool m_drawOwed = false;  // a tick ran whose frame waits for its pictures
};

#ifdef __EMSCRIPTEN__
struct BrowserRun {
  WindowLoop loop;
  const std::function<int()>& ended;
};

// The browser's frame: one pass; after the last, the page hears the run's result.
void browserFrame(void* run) {
  auto& browser = *static_cast<BrowserRun*>(run);
  if (browser.loop.step()) return;
  emscripten_cancel_main_loop();
  reportProgramEnd(browser.ended ? browser.ended() : 0);
}
#endif

}  // namespace

int runWindow(Engine& engine, const std::function<bool()>& beforeUpdate, bool playerInput,
              const std::function<void()>& firstFrameShown, FrameTimes* times,
              const std::function<int()>& ended) {
  if (!engine.window()) return 1;
#ifdef __EMSCRIPTEN__
  // The browser owns the loop: this call never returns, and what lives on the stack beneath
  // it stays for the loop's passes (the stack is not unwound).
  BrowserRun run{WindowLoop(engine, beforeUpdate, playerInput, firstFrameShown, times), ended};
  emscripten_set_main_loop_arg(browserFrame, &run, 0, true);
  return 0;
#else
  WindowLoop loop(engine, beforeUpdate, playerInput, firstFrameShown, times);
  while (loop.step()) SDL_WaitEventTimeout(nullptr, loop.untilNextTick());  // woken sooner by events
  return ended ? ended() : 0;
#endif
}

bool quitRequested() {
  SDL_PumpEvents();
  return SDL_HasEvent(SDL_QUIT) == SDL_TRUE;
}

}  // namespace engine
