#pragma once

#include <array>

namespace zumbo {

/// What tells the four power-up buttons apart: the ball's mode, the images, the messages.
struct PowerUpSlot {
  const char* mode;
  const char* selectedImage;
  const char* idleImage;
  const char* emptyImage;
  const char* onMessage;
  const char* offMessage;
};

/// Slots 1 to 4, in toolbar order.
inline constexpr std::array<PowerUpSlot, 4> kPowerUpSlots = {{
    {"sticky", "toolbar_console-icons_1-2.png", "toolbar_console-icons_1-1.png",
     "toolbar_console-icons_1-3.png", "Sticky mode enabled", "Sticky mode disabled"},
    {"stop", "toolbar_console-icons_3-2.png", "toolbar_console-icons_3-1.png",
     "toolbar_console-icons_3-3.png", "Stop mode enabled", "Stop mode disabled"},
    {"kamikaze", "toolbar_console-icons_2-2.png", "toolbar_console-icons_2-1.png",
     "toolbar_console-icons_2-3.png", "Turbo mode enabled", "Turbo mode disabled"},
    {"bomb", "toolbar_console-icons_4-2.png", "toolbar_console-icons_4-1.png",
     "toolbar_console-icons_4-3.png", "Bomb mode enabled", "Bomb mode disabled"},
}};

}  // namespace zumbo
