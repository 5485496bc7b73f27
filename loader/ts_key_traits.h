#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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
  static constexpr std::uint16_t kUnused = 0xffff;  // no key meets every rule
  // A key's first and last eight characters (overlapping, or zero-padded when shorter).
  struct KeyWords {
    std::uint64_t head = 0, tail = 0;
  };
  struct Slot {
    std::string key;
    KeyWords words;
    std::uint16_t traits = kUnused;
  };
  static KeyWords wordsOf(std::string_view key);
  // Sets of two slots picked by the key's hash; a third key of a set pushes out the older one,
  // so memory stays fixed whatever the file holds.
  static constexpr std::size_t kSets = 256;  // the top eight bits of the hash
  std::vector<Slot> m_slots = std::vector<Slot>(2 * kSets);
};

}  // namespace loader
