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

}  // namespace

std::uint16_t keyTraitsOf(std::string_view key) {
  std::uint16_t traits = key == "Gravity" ? kGravity : 0;
  for (auto [part, trait] : kContained)
    if (key.find(part) != std::string_view::npos) traits |= trait;
  return traits;
}

std::uint16_t TSKeyTraitsCache::traitsOf(std::string_view key) {
  // The first eight characters, the length and the last character, mixed by one multiplication:
  // the tool's keys mostly differ early ("Linear...") or at the end ("PathFlipX", "PathFlipY").
  std::uint64_t word = 0;
  std::memcpy(&word, key.data(), std::min<std::size_t>(key.size(), 8));
  std::uint64_t last = key.empty() ? 0 : static_cast<unsigned char>(key.back());
  std::uint64_t hash = (word ^ (key.size() << 48) ^ (last << 56)) * 0x9E3779B97F4A7C15ull;
  Slot* set = &m_slots[2 * (hash >> 56)];
  for (int way = 0; way < 2; ++way)
    if (set[way].traits != kUnused && set[way].key == key) return set[way].traits;
  set[1] = std::move(set[0]);
  set[0].key.assign(key);
  set[0].traits = keyTraitsOf(key);
  return set[0].traits;
}

}  // namespace loader
