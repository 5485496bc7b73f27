#include "engine/runtime/window_runner.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {

bool resized(const SDL_Event& e) {
  return e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
}

// The window's SDL events to the engine's input.
class EventPump {
 public:
  EventPump(Engine& engine, bool playerInput)
      : m_engine(engine), m_playerInput(playerInput), m_input(engine.input()) {}

  /// Feeds pending SDL events to the engine's input; false when the window closed.
  bool pump() {
    m_input.setArea(windowArea());
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) return false;
      if (resized(e)) m_engine.followWindowSize();
      if (m_playerInput) m_input.translate(e);
    }
    return true;
  }

 private:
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
};

}  // namespace

int runWindow(Engine& engine, const std::function<bool()>& beforeUpdate, bool playerInput) {
  if (!engine.window()) return 1;
  EventPump pump(engine, playerInput);
  Uint64 last = SDL_GetTicks64();
  double pending = 0;
  while (!engine.system().exitRequested()) {
    if (!pump.pump()) break;
    Uint64 now = SDL_GetTicks64();
    pending += static_cast<double>(now - last);
    last = now;
    // A fixed step: catch up a little after a stall, never spiral.
    pending = std::min(pending, Engine::kTickMs * 5);
    bool ticked = false;
    while (pending >= Engine::kTickMs) {
      if (beforeUpdate && !beforeUpdate()) return 0;
      engine.update();
      pending -= Engine::kTickMs;
      ticked = true;
    }
    if (ticked) engine.draw();
    SDL_Delay(1);
  }
  return 0;
}

}  // namespace engine
