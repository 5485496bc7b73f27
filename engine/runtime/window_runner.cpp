#include "engine/runtime/window_runner.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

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
      : m_engine(engine), m_playerInput(playerInput), m_input(engine.input()) {}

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
  Uint64 m_lastAudioTry = 0;
};

}  // namespace

int runWindow(Engine& engine, const std::function<bool()>& beforeUpdate, bool playerInput,
              const std::function<void()>& firstFrameShown, FrameTimes* times) {
  if (!engine.window()) return 1;
  EventPump pump(engine, playerInput);
  Uint64 last = SDL_GetTicks64();
  double pending = 0;
  bool shown = false;
  while (!engine.system().exitRequested()) {
    if (!pump.pump()) break;
    if (engine.desktopWindow()->isOutOfSight()) {
      if (!pump.sleepOutOfSight()) break;
      last = SDL_GetTicks64();  // the time out of sight is not caught up
      engine.redrawWindow();
      continue;
    }
    Uint64 now = SDL_GetTicks64();
    pending += static_cast<double>(now - last);
    last = now;
    // A fixed step: catch up a little after a stall, never spiral.
    pending = std::min(pending, Engine::kTickMs * 5);
    bool ticked = false;
    if (times && pending >= Engine::kTickMs) times->begin();
    while (pending >= Engine::kTickMs) {
      if (beforeUpdate && !beforeUpdate()) return 0;
      engine.update();
      pending -= Engine::kTickMs;
      ticked = true;
    }
    bool drawn = ticked && engine.draw();
    if (ticked && times) times->end(drawn);
    if (drawn && !std::exchange(shown, true) && firstFrameShown) firstFrameShown();
    // Asleep until the next tick is due; an event wakes the loop sooner.
    int untilNextTick = static_cast<int>(Engine::kTickMs - pending);
    SDL_WaitEventTimeout(nullptr, std::max(untilNextTick, 1));
  }
  return 0;
}

bool quitRequested() {
  SDL_PumpEvents();
  return SDL_HasEvent(SDL_QUIT) == SDL_TRUE;
}

}  // namespace engine
