#pragma once

#include <string_view>

#include "engine/input/events.h"

namespace zumbo {

/// One prompt in the words of each device a player may hold: a touch (the mouse's too), the
/// keyboard and the game controller. The prompt names what the player pressed last.
struct DeviceWords {
  std::string_view touch;
  std::string_view keyboard;
  std::string_view gamepad;

  constexpr std::string_view of(engine::InputDevice device) const {
    switch (device) {
      case engine::InputDevice::Keyboard:
        return keyboard;
      case engine::InputDevice::Gamepad:
        return gamepad;
      case engine::InputDevice::Touch:
        break;
    }
    return touch;
  }
};

}  // namespace zumbo
