/*
 * Feeds controller events into the engine's input queue: translate() sorts them by type, named
 * buttons go out at once as keys, and an axis goes out only when its rounded value changes. Motion
 * counts only from a controller that is open, while the last values are kept by axis name and so
 * shared between controllers.
 */
#include "engine/runtime/gamepad_input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/system/print_debug.h"

namespace engine {

namespace {

double axisValue(int raw) {
  // The clamp brings SDL's lowest value, -32768, back to -1. A raw 1000 is about 0.61 steps and
  // becomes 0.05; a raw 800 is about 0.49 steps and becomes 0.
  double v = std::clamp(raw / 32767.0, -1.0, 1.0);
  // + 0.0: a stick at rest is 0, never -0.
  return std::round(v / GamepadInput::kAxisStep) * GamepadInput::kAxisStep + 0.0;
}

}  // namespace

GamepadInput::~GamepadInput() {
  for (auto& [id, controller] : m_open) SDL_GameControllerClose(controller);
}

bool GamepadInput::translate(const SDL_Event& e) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      added(e.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      removed(e.cdevice.which);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const char* name =
          SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(e.cbutton.button));
      // A button without a name queues nothing, yet its event counts as taken.
      if (!name) return true;
      m_input.queueKey(std::string(kPadKeyPrefix) + name,
                       e.type == SDL_CONTROLLERBUTTONDOWN ? KeyPhase::Down : KeyPhase::Up);
      return true;
    }
    case SDL_CONTROLLERAXISMOTION:
      axis(e.caxis.which, e.caxis.axis, e.caxis.value);
      return true;
    default:
      return false;
  }
}

void GamepadInput::added(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    print_debug::print_d(std::string("game controller not opened: ") + SDL_GetError());
    return;
  }
  int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  // SDL announces the controllers present at the start as added too; one is opened once.
  if (m_open.contains(id)) {
    // SDL counts each opening, so this gives back the second one and the first stays open.
    SDL_GameControllerClose(controller);
    return;
  }
  m_open[id] = controller;
}

void GamepadInput::removed(int instanceId) {
  auto it = m_open.find(instanceId);
  if (it == m_open.end()) return;
  SDL_GameControllerClose(it->second);
  m_open.erase(it);
  // A stick held as the controller went would otherwise keep aiming.
  for (auto& [name, value] : m_axes) {
    if (value == 0) continue;
    value = 0;
    m_input.queueAxis(name, 0);
  }
}

void GamepadInput::axis(int instanceId, int sdlAxis, int raw) {
  if (!m_open.contains(instanceId)) return;
  const char* name = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(sdlAxis));
  if (!name) return;
  double value = axisValue(raw);
  auto [it, fresh] = m_axes.try_emplace(name, 0.0);
  if (!fresh && it->second == value) return;
  // An axis first heard of at rest queues nothing, but its 0 is stored for the next comparison.
  if (fresh && value == 0) return;
  it->second = value;
  m_input.queueAxis(name, value);
}

}  // namespace engine
