#pragma once

#include <span>
#include <vector>

#include "console/hud_layout.h"

namespace zumbo {

/// One plate of the start card, centred across its place: its size, and how far its centre
/// stands below the place's height.
struct CardPlate {
  double width = 0, height = 0, below = 0;
};

/// A centre on the screen, in content points.
struct CardPlace {
  double x = 0, y = 0;
};

/// The screen rectangles of `plates` (those of no width left out) placed at `at`.
std::vector<hud::ScreenRect> startCardRects(std::span<const CardPlate> plates, CardPlace at);

/// The place of `plates` that covers none of `keepClear` and stays on the screen below
/// `consoleBottom`. Across the middle first: mid-screen, else high, else low, else the clear
/// height nearest mid-screen; then the same with the plates moved as far right as they fit, then
/// left. When no place is clear, the one that covers the fewest; `clear` tells which.
CardPlace startCardPlace(std::span<const CardPlate> plates,
                         std::span<const hud::ScreenRect> keepClear, double screenWidth,
                         double screenHeight, double consoleBottom, bool* clear = nullptr);

/// Where the start card's titles (the main line's centre, the second line under it) and its
/// goals plate (its centre) stand.
struct StartCardLayout {
  CardPlace titles, goals;
};

/// The start card laid out clear of `keepClear` (what the player must see at the first view:
/// the ball, the stars, the teleport): the goals plate `goalsBelow` under the titles where the
/// whole card finds a clear place; else the titles and the plate each on its own, the plate
/// clear of the titles too.
StartCardLayout layOutStartCard(std::span<const CardPlate> titles, CardPlate goals,
                                double goalsBelow, std::span<const hud::ScreenRect> keepClear,
                                double screenWidth, double screenHeight, double consoleBottom);

}  // namespace zumbo
