/*
 * Holds the compile-time table that gives each toolbar power-up its kind, images and messages. Its
 * rows are filled by position, so swapping two strings still compiles but shows the wrong image or
 * message.
 */
#pragma once

#include <array>

#include "game/level_run.h"

namespace zumbo {

/// What tells the four power-up buttons apart: the power-up, the images, the messages.
struct PowerUpSlot {
  // The row's place sets the slot, not the number in its image names: Stop is second but uses the
  // icons_3 images.
  PowerUpKind kind;
  const char* selectedImage;
  const char* idleImage;
  const char* emptyImage;
  const char* onMessage;
  const char* offMessage;
};

/// Slots 1 to 4, in toolbar order.
inline constexpr std::array<PowerUpSlot, 4> kPowerUpSlots = {{
    {PowerUpKind::Sticky, "toolbar_console-icons_1-2.png", "toolbar_console-icons_1-1.png",
     "toolbar_console-icons_1-3.png", "Sticky mode enabled", "Sticky mode disabled"},
    {PowerUpKind::Stop, "toolbar_console-icons_3-2.png", "toolbar_console-icons_3-1.png",
     "toolbar_console-icons_3-3.png", "Stop mode enabled", "Stop mode disabled"},
    {PowerUpKind::Turbo, "toolbar_console-icons_2-2.png", "toolbar_console-icons_2-1.png",
     "toolbar_console-icons_2-3.png", "Turbo mode enabled", "Turbo mode disabled"},
    {PowerUpKind::Bomb, "toolbar_console-icons_4-2.png", "toolbar_console-icons_4-1.png",
     "toolbar_console-icons_4-3.png", "Bomb mode enabled", "Bomb mode disabled"},
}};

}  // namespace zumbo
