#pragma once

namespace zumbo {

/// Points awarded per event.
struct ScoreValues {
  int breaker1 = 100;            ///< a hit on an ice block showing frame 1
  int breaker3 = 200;            ///< a hit on an ice block showing frame 3
  int breaker5 = 400;            ///< the hit that breaks an ice block, once per block
  int star = 200;                ///< times the star's place among those taken with one shot
  int spike_animal_live = 400;   ///< a path-moving enemy destroyed by a bomb
  int spike_animal_sleep = 200;  ///< a still enemy or destructible object destroyed by a bomb
  int live = 1000;               ///< each ball left at the teleport
  int one_second = 1000;         ///< each second left at the teleport
};

/// The game's score values.
inline constexpr ScoreValues scores{};

}  // namespace zumbo
