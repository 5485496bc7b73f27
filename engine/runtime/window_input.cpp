#include "engine/runtime/window_input.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

constexpr int kMouse = 0;

}  // namespace

std::string keyName(int sdlKeycode) {
  if (sdlKeycode == SDLK_ESCAPE || sdlKeycode == SDLK_AC_BACK) return "back";
  std::string name = SDL_GetKeyName(sdlKeycode);
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

void WindowInput::translate(const SDL_Event& e) {
  switch (e.type) {
    // Fingers also arrive as mouse events made from them; they count as fingers only.
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
        mouseDown({double(e.button.x), double(e.button.y)});
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        mouseMoved({double(e.motion.x), double(e.motion.y)}, e.motion.state & SDL_BUTTON_LMASK);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
        mouseUp({double(e.button.x), double(e.button.y)});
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
      if (!e.key.repeat) m_input.queueKey(keyName(e.key.keysym.sym), KeyPhase::Down);
      break;
    case SDL_KEYUP:
      m_input.queueKey(keyName(e.key.keysym.sym), KeyPhase::Up);
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) cancelAll();
      break;
    default:
      break;
  }
}

void WindowInput::mouseDown(Point at) {
  // A second press without a release between: the first one's end went unseen.
  if (m_mouse) m_input.queueTouch(TouchPhase::Cancelled, kMouse, m_mouse->x, m_mouse->y);
  m_mouse = at;
  m_input.queueTouch(TouchPhase::Began, kMouse, at.x, at.y);
}

void WindowInput::mouseMoved(Point at, bool buttonHeld) {
  if (!m_mouse) return;
  if (!buttonHeld) {
    m_mouse.reset();
    m_input.queueTouch(TouchPhase::Cancelled, kMouse, at.x, at.y);
    return;
  }
  m_mouse = at;
  m_input.queueTouch(TouchPhase::Moved, kMouse, at.x, at.y);
}

void WindowInput::mouseUp(Point at) {
  if (!m_mouse) return;
  m_mouse.reset();
  // SDL keeps following a held button beyond the window, where nothing of the game is.
  TouchPhase phase = m_area.contains(at) ? TouchPhase::Ended : TouchPhase::Cancelled;
  m_input.queueTouch(phase, kMouse, at.x, at.y);
}

void WindowInput::finger(TouchPhase phase, const SDL_TouchFingerEvent& f) {
  // Touches SDL makes from the mouse (when asked to) are the mouse's, already touch 0.
  if (f.touchId == SDL_MOUSE_TOUCHID) return;
  Point at{f.x * m_contentWidth, f.y * m_contentHeight};
  if (phase == TouchPhase::Began) {
    auto it = m_fingers.insert_or_assign(f.fingerId, Finger{m_nextFinger++, at}).first;
    m_input.queueTouch(phase, it->second.id, at.x, at.y);
    return;
  }
  // A finger that was cancelled, or went down while the window did not listen, is done with.
  auto it = m_fingers.find(f.fingerId);
  if (it == m_fingers.end()) return;
  it->second.at = at;
  m_input.queueTouch(phase, it->second.id, at.x, at.y);
  if (phase == TouchPhase::Ended) m_fingers.erase(it);
}

void WindowInput::cancelAll() {
  if (m_mouse) m_input.queueTouch(TouchPhase::Cancelled, kMouse, m_mouse->x, m_mouse->y);
  m_mouse.reset();
  for (const auto& [sdlId, f] : m_fingers)
    m_input.queueTouch(TouchPhase::Cancelled, f.id, f.at.x, f.at.y);
  m_fingers.clear();
}

}  // namespace engine
