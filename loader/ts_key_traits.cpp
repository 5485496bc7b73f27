#include "loader/ts_key_traits.h"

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

}  // namespace

std::uint16_t keyTraitsOf(std::string_view key) {
  std::uint16_t traits = key == "Gravity" ? kGravity : 0;
  for (auto [part, trait] : kContained)
    if (key.find(part) != std::string_view::npos) traits |= trait;
  return traits;
}

std::uint16_t TSKeyTraitsCache::traitsOf(std::string_view key) {
  std::size_t hash = key.size() * 131;
  if (!key.empty())
    hash += static_cast<unsigned char>(key.front()) * 31u +
            static_cast<unsigned char>(key[key.size() / 2]) * 7u +
            static_cast<unsigned char>(key.back());
  Slot& slot = m_slots[hash % kSlots];
  if (slot.used && slot.key == key) return slot.traits;
  slot.key.assign(key);
  slot.traits = keyTraitsOf(key);
  slot.used = true;
  return slot.traits;
}

}  // namespace loader
