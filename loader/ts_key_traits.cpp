/*
 * Works out which rule texts a key contains and caches the answer. The lookup turns away keys too
 * short for a rule, packs the rest into two words, and searches the two slots their hash picks. A
 * miss runs the full containment search and stores its result in the front slot.
 */
#include "loader/ts_key_traits.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace loader {

namespace {

constexpr std::pair<std::string_view, std::uint16_t> kContained[] = {
    {"ANIMS_INFO", kAnimsInfo},
    {"JOINTS_INFO", kJointsInfo},
    {"PARALLAX_INFO", kParallaxInfo},
    {"SPRITES_INFO", kSpritesInfo},
    {"GameWorld", kGameWorld},
    {"WBInfo", kWBInfo},
    {"Frames", kFrames},
    {"BEZIER_INFO", kBezierInfo},
    {"Curves", kCurves},
    {"TileVertices", kTileVertices},
    {"Sprites", kSprites},
    {"ShapeFixtures", kShapeFixtures},
    {"SafeFrame", kSafeFrame},
};

constexpr std::string_view kGravityKey = "Gravity";

// Keys shorter than this meet no rule; many of a level's keys are.
constexpr std::size_t kShortestRule = [] {
  std::size_t shortest = kGravityKey.size();
  for (auto [part, trait] : kContained) shortest = std::min(shortest, part.size());
  return shortest;
}();

}  // namespace

std::uint16_t keyTraitsOf(std::string_view key) {
  std::uint16_t traits = key == kGravityKey ? kGravity : 0;
  // No early exit, since texts can overlap: "SafeFrames" gets both kFrames and kSafeFrame.
  for (auto [part, trait] : kContained)
    if (key.find(part) != std::string_view::npos) traits |= trait;
  return traits;
}

TSKeyTraitsCache::KeyWords TSKeyTraitsCache::wordsOf(std::string_view key) {
  KeyWords w;
  if (key.size() >= 8) {
    std::memcpy(&w.head, key.data(), 8);
    std::memcpy(&w.tail, key.data() + key.size() - 8, 8);
    return w;
  }
  for (std::size_t i = 0; i < key.size(); ++i)
    w.head |= std::uint64_t{static_cast<unsigned char>(key[i])} << (8 * i);
  return w;
}

std::uint16_t TSKeyTraitsCache::traitsOf(std::string_view key) {
  if (key.size() < kShortestRule) return 0;
  KeyWords w = wordsOf(key);
  // An eight-character key has equal head and tail; without the shift they would cancel out.
  std::uint64_t hash = (w.head ^ (w.tail << 1) ^ (std::uint64_t{key.size()} << 56)) * 0x9E3779B97F4A7C15ull;
  // The top byte gives 0 to 255, so sets start at even slots 0 to 510.
  Slot* set = &m_slots[2 * (hash >> 56)];
  for (int way = 0; way < 2; ++way) {
    const Slot& slot = set[way];
    // Up to sixteen characters the two words and the length settle it; longer keys compare in full.
    if (slot.traits != kUnused && slot.key.size() == key.size() && slot.words.head == w.head &&
        slot.words.tail == w.tail && (key.size() <= 16 || slot.key == key))
      return slot.traits;
  }
  // Must precede the overwrite below. Hits don't reorder slots, so the earlier stored key is
  // dropped, even if used more recently.
  set[1] = std::move(set[0]);
  set[0].key.assign(key);
  set[0].words = w;
  set[0].traits = keyTraitsOf(key);
  return set[0].traits;
}

}  // namespace loader
