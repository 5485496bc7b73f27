#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace loader {

/// The key texts the reader's key rules look for; a key may meet several.
enum TSKeyTrait : std::uint16_t {
  kAnimsInfo = 1 << 0,
  kJointsInfo = 1 << 1,
  kParallaxInfo = 1 << 2,
  kSpritesInfo = 1 << 3,
  kGameWorld = 1 << 4,
  kWBInfo = 1 << 5,
  kFrames = 1 << 6,
  kBezierInfo = 1 << 7,
  kCurves = 1 << 8,
  kTileVertices = 1 << 9,
  kSprites = 1 << 10,
  kGravity = 1 << 11,  ///< only the exact key "Gravity"
  kShapeFixtures = 1 << 12,
  kSafeFrame = 1 << 13,
};

/// The traits of a key (a set of TSKeyTrait bits), by case-sensitive containment.
std::uint16_t keyTraitsOf(std::string_view key);

/// Remembers the traits of the keys seen last: level files repeat a few dozen keys thousands of
/// times, and one comparison is cheaper than a dozen searches.
class TSKeyTraitsCache {
 public:
  std::uint16_t traitsOf(std::string_view key);

 private:
  struct Slot {
    std::string key;
    std::uint16_t traits = 0;
    bool used = false;
  };
  // Direct-mapped: a key that meets another's slot replaces it, so memory stays fixed.
  static constexpr std::size_t kSlots = 128;
  std::array<Slot, kSlots> m_slots;
};

}  // namespace loader
