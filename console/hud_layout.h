#pragma once

#include <array>

namespace zumbo::hud {

/// A rectangle of the screen in content points.
struct ScreenRect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

inline constexpr double kToolbarBgWidth = 168;
inline constexpr double kHookWidth = 87;
inline constexpr double kToolbarHeight = 45;
inline constexpr double kButtonSpacing = 41;
inline constexpr double kPauseButtonSize = 40;
inline constexpr double kPauseButtonInset = 25;
/// The clock's centre, this far left of the pause button's centre.
inline constexpr double kClockOffset = 52;
inline constexpr double kClockHalfWidth = 24;

/// The toolbar's x when open: each hidden power-up button slides it one place to the left.
constexpr double toolbarOpenX(int hiddenPowerUps) {
  return -kButtonSpacing * hiddenPowerUps;
}

/// What the console covers on a `screenWidth` wide screen at the start of a level: the open
/// toolbar in the top-left corner, the clock and the pause button in the top-right one. Level
/// checks keep what the player must reach out from under them.
constexpr std::array<ScreenRect, 2> coveredRects(double screenWidth, int hiddenPowerUps) {
  double toolbarRight = toolbarOpenX(hiddenPowerUps) + kToolbarBgWidth + kHookWidth;
  double pauseX = screenWidth - kPauseButtonInset;
  double half = kPauseButtonSize / 2;
  return {{{0, 0, toolbarRight, kToolbarHeight},
           {pauseX - kClockOffset - kClockHalfWidth, kPauseButtonInset - half, pauseX + half,
            kPauseButtonInset + half}}};
}

}  // namespace zumbo::hud
