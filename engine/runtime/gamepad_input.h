#pragma once

#include <map>
#include <string>

#include "engine/input/input.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

/// Turns SDL's game controller events into the engine's keys and axes: a button is the key
/// "pad_" + SDL's button name, a stick or trigger an axis event in steps of `kAxisStep` (a
/// resting stick's jitter sends nothing). Controllers are opened as they are plugged in and
/// closed as they go; the game controller subsystem must be running.
class GamepadInput {
 public:
  static constexpr double kAxisStep = 0.05;

  explicit GamepadInput(Input& input) : m_input(input) {}
  ~GamepadInput();
  GamepadInput(const GamepadInput&) = delete;
  GamepadInput& operator=(const GamepadInput&) = delete;

  /// Takes the controller events among SDL's; true when `event` was one.
  bool translate(const SDL_Event& event);
  /// Controllers open now.
  std::size_t openCount() const { return m_open.size(); }

 private:
  void added(int deviceIndex);
  void removed(int instanceId);
  void axis(int instanceId, int sdlAxis, int raw);

  Input& m_input;
  std::map<int, _SDL_GameController*> m_open;  // by SDL's joystick instance id
  std::map<std::string, double> m_axes;        // the last value queued of each axis
};

}  // namespace engine
