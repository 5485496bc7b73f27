#include "engine/runtime/window_runner.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <map>

namespace engine {

std::string keyName(int sdlKeycode) {
  if (sdlKeycode == SDLK_ESCAPE || sdlKeycode == SDLK_AC_BACK) return "back";
  std::string name = SDL_GetKeyName(sdlKeycode);
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

namespace {

class EventPump {
 public:
  EventPump(Engine& engine, bool playerInput) : m_engine(engine), m_playerInput(playerInput) {}

  /// Feeds pending SDL events to the engine's input; false when the window closed.
  bool pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) return false;
      if (m_playerInput) handle(e);
    }
    return true;
  }

 private:
  void mouse(TouchPhase phase, int x, int y, bool fromTouch) {
    if (fromTouch) return;  // fingers arrive as finger events of their own
    m_engine.input().queueTouch(phase, 0, x, y);
  }

  void finger(TouchPhase phase, const SDL_TouchFingerEvent& f) {
    int w = 0, h = 0;
    SDL_GetWindowSize(m_engine.window(), &w, &h);
    float lx = 0, ly = 0;
    SDL_RenderWindowToLogical(SDL_GetRenderer(m_engine.window()), static_cast<int>(f.x * w),
                              static_cast<int>(f.y * h), &lx, &ly);
    auto [it, added] = m_fingerIds.try_emplace(f.fingerId, m_nextFinger);
    if (added) ++m_nextFinger;
    m_engine.input().queueTouch(phase, it->second, lx, ly);
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) m_fingerIds.erase(it);
  }

  void handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) {
          m_mouseDown = true;
          mouse(TouchPhase::Began, e.button.x, e.button.y, e.button.which == SDL_TOUCH_MOUSEID);
        }
        break;
      case SDL_MOUSEMOTION:
        if (m_mouseDown)
          mouse(TouchPhase::Moved, e.motion.x, e.motion.y, e.motion.which == SDL_TOUCH_MOUSEID);
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && m_mouseDown) {
          m_mouseDown = false;
          mouse(TouchPhase::Ended, e.button.x, e.button.y, e.button.which == SDL_TOUCH_MOUSEID);
        }
        break;
      case SDL_FINGERDOWN:
        finger(TouchPhase::Began, e.tfinger);
        break;
      case SDL_FINGERMOTION:
        finger(TouchPhase::Moved, e.tfinger);
        break;
      case SDL_FINGERUP:
        finger(TouchPhase::Ended, e.tfinger);
        break;
      case SDL_KEYDOWN:
        if (!e.key.repeat) m_engine.input().queueKey(keyName(e.key.keysym.sym), KeyPhase::Down);
        break;
      case SDL_KEYUP:
        m_engine.input().queueKey(keyName(e.key.keysym.sym), KeyPhase::Up);
        break;
      default:
        break;
    }
  }

  Engine& m_engine;
  bool m_playerInput;
  bool m_mouseDown = false;
  int m_nextFinger = 1;
  std::map<SDL_FingerID, int> m_fingerIds;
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
