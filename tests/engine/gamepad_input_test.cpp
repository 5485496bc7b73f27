#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/gamepad_input.h"
#include "engine/testing/test_runtime.h"

namespace {

// A game controller made by SDL itself (a virtual joystick with a controller's layout), whose
// buttons and sticks the test moves; SDL sends its events as it would a real one's.
class VirtualPad {
 public:
  VirtualPad() {
    m_started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Virtual pad";
    m_index = SDL_JoystickAttachVirtualEx(&desc);
    if (m_index >= 0) m_joystick = SDL_JoystickOpen(m_index);
  }
  ~VirtualPad() {
    detach();
    if (m_started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }

  bool ready() const { return m_joystick != nullptr; }
  void button(SDL_GameControllerButton b, bool down) {
    SDL_JoystickSetVirtualButton(m_joystick, b, down ? 1 : 0);
  }
  void axis(SDL_GameControllerAxis a, Sint16 value) {
    SDL_JoystickSetVirtualAxis(m_joystick, a, value);
  }
  void detach() {
    if (!m_joystick) return;
    SDL_JoystickID id = SDL_JoystickInstanceID(m_joystick);
    SDL_JoystickClose(m_joystick);
    m_joystick = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
  }

 private:
  bool m_started = false;
  int m_index = -1;
  SDL_Joystick* m_joystick = nullptr;
};

// SDL's pending events through the translator, as the window's event pump does.
void pump(engine::GamepadInput& pads) {
  SDL_JoystickUpdate();
  SDL_Event e;
  while (SDL_PollEvent(&e)) pads.translate(e);
}

struct Heard {
  std::vector<std::string> lines;
  explicit Heard(engine::Input& input) {
    input.addKeyListener([this](const engine::KeyEvent& e) {
      lines.push_back(e.keyName + (e.phase == engine::KeyPhase::Down ? " down" : " up"));
      return true;
    });
    input.addAxisListener([this](const engine::AxisEvent& e) {
      lines.push_back(e.axisName + " " + std::to_string(e.value).substr(0, 5));
    });
  }
};

}  // namespace

TEST(GamepadInput, AControllerPluggedInGivesButtonsAsPadKeysAndSticksAsAxesUntilItGoes) {
  engine::TestRuntime rt;
  engine::Input& input = rt.engine().input();
  Heard heard(input);
  engine::GamepadInput pads(input);
  VirtualPad pad;
  ASSERT_TRUE(pad.ready()) << SDL_GetError();
  pump(pads);
  EXPECT_EQ(pads.openCount(), 1u);

  pad.button(SDL_CONTROLLER_BUTTON_A, true);
  pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
  pump(pads);
  pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 32767 - 200);  // jitter inside one step: nothing
  pump(pads);
  pad.button(SDL_CONTROLLER_BUTTON_A, false);
  pad.button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
  pad.axis(SDL_CONTROLLER_AXIS_LEFTY, -16384);
  pump(pads);
  rt.ticks(1);
  // SDL tells a controller's axes before its buttons.
  EXPECT_EQ(heard.lines, (std::vector<std::string>{"leftx 1.000", "pad_a down", "lefty -0.50",
                                                   "pad_a up", "pad_dpup down"}));

  // Pulled out with the stick leaning and a button held: both let go.
  heard.lines.clear();
  pad.detach();
  pump(pads);
  rt.ticks(1);
  EXPECT_EQ(pads.openCount(), 0u);
  EXPECT_EQ(heard.lines, (std::vector<std::string>{"leftx 0.000", "lefty 0.000", "pad_dpup up"}));
}
