#pragma once

namespace zumbo::drawing_order {

// Child positions of the level group, counted from the back (1 is the backmost); a position
// beyond the number of children puts the object in front. The weather puts itself at the back
// (effects/effects.cpp), under everything here.
inline constexpr int kSmokeTrail = 1;
inline constexpr int kBall = 6;
inline constexpr int kWaterStrip = 50;
inline constexpr int kOtherStrips = 55;
inline constexpr int kBlackFrame = 1000;

}  // namespace zumbo::drawing_order
