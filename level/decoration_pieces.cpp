/*
 * Turns a level file's sprite records into the boxes and kinds that decoration plans around. The
 * art table is read into a map keyed by atlas rectangle, and each sprite's `UV` rectangle is
 * looked up there to find its art name. That name, the record's own fields and the set of jointed
 * sprites then decide the kind. Pieces come out in the order of the records.
 */
#include "level/decoration_pieces.h"

#include <cmath>
#include <set>
#include <sstream>

#include "loader/tessaro_loader.h"
#include "loader/ts_record_fields.h"

namespace zumbo::decoration {

namespace {

constexpr int kStaticBody = 0;

// Table rows and sprite records must both build their keys here, since a lookup matches the text
// exactly. The stream's default six significant digits hide tiny rounding differences.
std::string rectKey(const loader::Rect& r) {
  std::ostringstream key;
  key << r.origin.x << ' ' << r.origin.y << ' ' << r.size.width << ' ' << r.size.height;
  return key.str();
}

// The names of the sprites that a joint holds: they swing, slide or turn.
std::set<std::string> jointed(const loader::TSLevelRecords& records) {
  std::set<std::string> names;
  for (const loader::Record& joint : records.TSJoints)
    for (const char* end : {"ObjectA", "ObjectB"}) names.insert(loader::ts_text(joint, end));
  return names;
}

// The world box of a sprite, turned by its angle about its centre.
Box boxOf(const loader::Record& sprite) {
  engine::Point at = loader::ts_point(sprite, "Position");
  loader::Size size = loader::ts_size(sprite, "Size");
  loader::Size scale = loader::ts_size(sprite, "Scale", {1, 1});
  double w = std::abs(size.width * scale.width), h = std::abs(size.height * scale.height);
  double turn = loader::ts_number(sprite, "Angle") * M_PI / 180;
  double c = std::abs(std::cos(turn)), s = std::abs(std::sin(turn));
  // Half the extents of the upright box around the turned sprite: 100 by 20 at 90 degrees gives
  // halves of 10 and 50.
  double halfW = (w * c + h * s) / 2, halfH = (w * s + h * c) / 2;
  return {at.x - halfW, at.y - halfH, at.x + halfW, at.y + halfH};
}

bool upright(const loader::Record& sprite) {
  // The sign is dropped and whole turns removed, so -0.2, 359.8 and 720 all count as upright,
  // while 180 does not.
  double angle = std::fmod(std::abs(loader::ts_number(sprite, "Angle")), 360);
  return angle < 0.5 || angle > 359.5;
}

std::optional<Material> materialOf(const std::string& art) {
  static const std::pair<const char*, Material> kSuffixes[] = {{"_grass", Material::Grass},
                                                               {"_stone", Material::Stone},
                                                               {"_wood", Material::Wood},
                                                               {"_metal", Material::Metal}};
  bool surface =
      art.starts_with("floor_") || art.starts_with("platform_") || art.starts_with("block_");
  if (!surface) return std::nullopt;
  for (const auto& [suffix, material] : kSuffixes)
    if (art.ends_with(suffix)) return material;
  return std::nullopt;
}

// The order of the tests matters: a deadly sprite on a path is a `Hazard`, not `Moving`, and a
// moving sensor is `Moving`, not `Keep`.
Piece::Kind kindOf(const loader::Record& sprite, const std::string& art, bool heldByJoint) {
  int tag = loader::ts_integer(sprite, "Tag");
  bool deadly = tag == loader::CANT_TOUCH || tag == loader::WATER || art.starts_with("enemy_");
  if (deadly) return Piece::Kind::Hazard;
  std::string path = loader::ts_text(sprite, "PathName");
  bool moves = loader::ts_integer(sprite, "Type") != kStaticBody ||
               !(path.empty() || path == "None") || heldByJoint;
  if (moves) return Piece::Kind::Moving;
  bool plain = tag == loader::DEFAULT_TAG && !loader::ts_truth(sprite, "IsSensor") &&
               loader::ts_text(sprite, "UniqueName") != "teleport";
  if (!plain) return Piece::Kind::Keep;
  // Ground needs both a known surface material and an upright sprite; a tilted `floor_grass`
  // becomes `Solid`.
  return materialOf(art) && upright(sprite) ? Piece::Kind::Ground : Piece::Kind::Solid;
}

}  // namespace

ArtNames readArtNames(const std::string& table) {
  ArtNames names;
  std::istringstream lines(table);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream row(line);
    std::string name;
    double x, y, w, h;
    if (!(row >> name >> x >> y >> w >> h)) continue;
    // A later row with the same rectangle replaces the earlier name.
    names[rectKey({{x, y}, {w, h}})] = name;
  }
  return names;
}

std::vector<Piece> decorationPieces(const loader::TSLevelRecords& records, const ArtNames& art) {
  std::set<std::string> held = jointed(records);
  std::vector<Piece> pieces;
  for (const loader::Record& sprite : records.TSSprites) {
    auto found = art.find(rectKey(loader::ts_rect(sprite, "UV")));
    std::string name = found == art.end() ? "" : found->second;
    Piece piece{boxOf(sprite),
                kindOf(sprite, name, held.count(loader::ts_text(sprite, "UniqueName")) > 0)};
    // `kindOf` gives `Ground` only when `materialOf` finds a material for this same name, so the
    // optional holds a value here.
    if (piece.kind == Piece::Kind::Ground) piece.material = *materialOf(name);
    pieces.push_back(piece);
  }
  return pieces;
}

}  // namespace zumbo::decoration
