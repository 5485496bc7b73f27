#include "level/decoration_plan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

namespace zumbo::decoration {

namespace {

// How far props keep from what the player must see, from deadly and moving things, and from
// the ball's start (its radius and a little).
constexpr double kKeepMargin = 16, kHazardMargin = 22, kMovingMargin = 40, kBallRoom = 22;
// A prop's foot sinks this far into its ground, so it grows out of it rather than perching.
constexpr double kSink = 3;
// Along a free top: one prop per this many points at most, the rest left bare.
constexpr double kMinGap = 30, kMaxGap = 90;
constexpr double kPropChance = 0.72;
constexpr int kMostWarnings = 2;

struct Choice {
  std::string_view image;
  double weight;
};

const std::vector<ImageSize> kImages = {
    {"prop_grass_small.png", 24, 13},
    {"prop_grass_wide.png", 32, 15},
    {"prop_grass_dry.png", 24, 14},
    {"prop_flowers.png", 28, 22},
    {"prop_tulips.png", 24, 26},
    {"prop_bush.png", 44, 26},
    {"prop_mushrooms.png", 22, 18},
    {"prop_rock.png", 30, 18},
    {"prop_pebbles.png", 18, 10},
    {"prop_cactus.png", 22, 32},
    {"prop_pine.png", 30, 44},
    {"prop_pine_snow.png", 30, 44},
    {"prop_sign_right.png", 30, 34},
    {"prop_sign_left.png", 30, 34},
    {"prop_warning.png", 22, 32},
    {"prop_flag.png", 22, 36},
    {"backdrop_cloud.png", 120, 50},
    {"backdrop_sun.png", 90, 90},
    {"backdrop_moon.png", 60, 60},
    {"backdrop_mesas.png", 480, 90},
    {"backdrop_mountains.png", 480, 110},
    {"backdrop_forest.png", 480, 90},
    {"parallax_hills.png", 480, 80},
};

// What grows on each material, by theme; a material a theme leaves out stays bare.
struct Flora {
  Theme theme;
  Material material;
  std::vector<Choice> choices;
};

const std::vector<Flora>& flora() {
  static const std::vector<Flora> table = {
      {Theme::Meadow,
       Material::Grass,
       {{"prop_grass_small.png", 3},
        {"prop_grass_wide.png", 3},
        {"prop_flowers.png", 2},
        {"prop_bush.png", 1.5},
        {"prop_tulips.png", 0.6},
        {"prop_pebbles.png", 0.6}}},
      {Theme::Meadow,
       Material::Stone,
       {{"prop_pebbles.png", 2}, {"prop_rock.png", 1.2}, {"prop_grass_small.png", 1.2}}},
      {Theme::Spring,
       Material::Grass,
       {{"prop_flowers.png", 3},
        {"prop_tulips.png", 3},
        {"prop_grass_wide.png", 2},
        {"prop_bush.png", 1.4},
        {"prop_mushrooms.png", 1}}},
      {Theme::Spring,
       Material::Stone,
       {{"prop_pebbles.png", 1.2}, {"prop_flowers.png", 1}, {"prop_grass_small.png", 1.2}}},
      {Theme::Heat,
       Material::Grass,
       {{"prop_grass_dry.png", 3},
        {"prop_cactus.png", 1.5},
        {"prop_pebbles.png", 1},
        {"prop_rock.png", 1}}},
      {Theme::Heat,
       Material::Stone,
       {{"prop_rock.png", 2},
        {"prop_pebbles.png", 2},
        {"prop_grass_dry.png", 1.5},
        {"prop_cactus.png", 0.8}}},
      {Theme::Heights,
       Material::Grass,
       {{"prop_grass_wide.png", 2},
        {"prop_grass_small.png", 2},
        {"prop_flowers.png", 1},
        {"prop_rock.png", 1},
        {"prop_flag.png", 0.4}}},
      {Theme::Heights,
       Material::Stone,
       {{"prop_rock.png", 2},
        {"prop_pebbles.png", 2},
        {"prop_grass_small.png", 1},
        {"prop_flag.png", 0.4}}},
      {Theme::Dusk,
       Material::Grass,
       {{"prop_mushrooms.png", 2.5},
        {"prop_grass_small.png", 2},
        {"prop_pine.png", 1.2},
        {"prop_rock.png", 0.8}}},
      {Theme::Dusk,
       Material::Stone,
       {{"prop_pebbles.png", 2}, {"prop_mushrooms.png", 1.5}, {"prop_rock.png", 1}}},
      {Theme::Snow,
       Material::Grass,
       {{"prop_pine_snow.png", 2}, {"prop_rock.png", 1}, {"prop_pebbles.png", 1}}},
      {Theme::Snow,
       Material::Stone,
       {{"prop_pine_snow.png", 1.2}, {"prop_rock.png", 1}, {"prop_pebbles.png", 1.5}}},
  };
  return table;
}

std::span<const Choice> choicesFor(Theme theme, Material material) {
  for (const Flora& f : flora())
    if (f.theme == theme && f.material == material) return f.choices;
  return {};
}

ImageSize sizeOf(std::string_view image) {
  for (const ImageSize& s : kImages)
    if (s.image == image) return s;
  return {image, 0, 0};
}

// A small counter-based generator: the same level, surface and slot give the same number in
// every run and on every machine, and the game's own random source is never drawn from.
class Dice {
 public:
  explicit Dice(std::uint64_t seed)
      : m_state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  double next() {
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) / static_cast<double>(1ull << 53);
  }
  double between(double low, double high) { return low + (high - low) * next(); }
  std::string_view pick(std::span<const Choice> choices) {
    double total = 0;
    for (const Choice& c : choices) total += c.weight;
    double at = next() * total;
    for (const Choice& c : choices) {
      if (at < c.weight) return c.image;
      at -= c.weight;
    }
    return choices.back().image;
  }

 private:
  std::uint64_t m_state;
};

bool overlaps(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

Box grown(const Box& b, double by) {
  return {b.left - by, b.top - by, b.right + by, b.bottom + by};
}

double marginOf(Piece::Kind kind) {
  switch (kind) {
    case Piece::Kind::Keep:
      return kKeepMargin;
    case Piece::Kind::Hazard:
      return kHazardMargin;
    case Piece::Kind::Moving:
      return kMovingMargin;
    default:
      return 0;
  }
}

// Where props may not stand: every piece (with the margin its kind keeps), the ball's start,
// the console and the props already placed.
class Room {
 public:
  explicit Room(const Level& level) : m_level(level) {
    for (const Piece& p : level.pieces) m_taken.push_back(grown(p.box, marginOf(p.kind)));
    m_taken.push_back({level.startX - kBallRoom, level.startY - kBallRoom, level.startX + kBallRoom,
                       level.startY + kBallRoom});
    for (const Box& b : level.console) m_taken.push_back(b);
  }

  // A prop of `image` with its foot centred at (x, ground) fits, `base` being the piece it
  // grows out of: it meets nothing else, and stays inside the world.
  std::optional<Stamp> fit(std::string_view image, double x, double ground, const Box& base) const {
    ImageSize size = sizeOf(image);
    Stamp stamp{image, x - size.width / 2, ground + kSink - size.height, size.width, size.height};
    Box box{stamp.left, stamp.top, stamp.left + stamp.width, ground - 0.5};
    if (box.left < 0 || box.right > m_level.worldWidth || box.top < 0) return std::nullopt;
    if (box.left < base.left || box.right > base.right) return std::nullopt;
    for (const Box& t : m_taken)
      if (overlaps(box, t) && !(t.left == base.left && t.top == base.top && t.right == base.right))
        return std::nullopt;
    for (const Box& t : m_props)
      if (overlaps(grown(box, 2), t)) return std::nullopt;
    return stamp;
  }
  void take(const Stamp& s) {
    m_props.push_back({s.left, s.top, s.left + s.width, s.top + s.height});
  }

 private:
  const Level& m_level;
  std::vector<Box> m_taken;
  std::vector<Box> m_props;
};

// The tops of the ground pieces, in file order, widest span a piece offers.
std::vector<Box> groundTops(const Level& level) {
  std::vector<Box> tops;
  for (const Piece& p : level.pieces)
    if (p.kind == Piece::Kind::Ground && p.box.width() >= 16) tops.push_back(p.box);
  return tops;
}

const Piece* groundUnder(const Level& level, double x, double y) {
  const Piece* best = nullptr;
  for (const Piece& p : level.pieces) {
    if (p.kind != Piece::Kind::Ground || x < p.box.left || x > p.box.right || p.box.top < y)
      continue;
    if (!best || p.box.top < best->box.top) best = &p;
  }
  return best;
}

// A signpost by the ball's start, pointing along the ground towards the exit.
void placeSign(const Level& level, Room& room, std::vector<Stamp>& out) {
  const Piece* ground = groundUnder(level, level.startX, level.startY);
  if (!ground) return;
  bool right = level.exitX >= level.startX;
  std::string_view image = right ? "prop_sign_right.png" : "prop_sign_left.png";
  for (double offset : {-44.0, 44.0, -64.0, 64.0}) {
    double x = level.startX + (right ? offset : -offset);
    if (auto stamp = room.fit(image, x, ground->box.top, ground->box)) {
      room.take(*stamp);
      out.push_back(*stamp);
      return;
    }
  }
}

// Warning signs on the ground before the first deadly pieces that lie on it, on the side the
// ball comes from.
void placeWarnings(const Level& level, Room& room, std::vector<Stamp>& out) {
  int placed = 0;
  for (const Piece& hazard : level.pieces) {
    if (placed >= kMostWarnings) return;
    if (hazard.kind != Piece::Kind::Hazard) continue;
    double mid = (hazard.box.left + hazard.box.right) / 2;
    const Piece* ground =
        groundUnder(level, mid < level.startX ? hazard.box.right + 30 : hazard.box.left - 30,
                    (hazard.box.top + hazard.box.bottom) / 2);
    if (!ground || ground->box.top - hazard.box.bottom > 8) continue;
    double x = mid < level.startX ? hazard.box.right + kHazardMargin + 14
                                  : hazard.box.left - kHazardMargin - 14;
    if (auto stamp = room.fit("prop_warning.png", x, ground->box.top, ground->box)) {
      room.take(*stamp);
      out.push_back(*stamp);
      ++placed;
    }
  }
}

void placeFlora(const Level& level, Room& room, std::vector<Stamp>& out) {
  std::vector<Box> tops = groundTops(level);
  for (std::size_t i = 0; i < tops.size(); ++i) {
    const Piece* piece = nullptr;
    for (const Piece& p : level.pieces)
      if (p.kind == Piece::Kind::Ground && p.box.left == tops[i].left && p.box.top == tops[i].top)
        piece = &p;
    auto choices = choicesFor(level.theme, piece ? piece->material : Material::Metal);
    if (choices.empty()) continue;
    Dice dice(static_cast<std::uint64_t>(level.number) * 1000 + i);
    for (double x = tops[i].left + dice.between(6, kMinGap); x < tops[i].right;
         x += dice.between(kMinGap, kMaxGap)) {
      if (dice.next() > kPropChance) continue;
      if (auto stamp = room.fit(dice.pick(choices), x, tops[i].top, tops[i])) {
        room.take(*stamp);
        out.push_back(*stamp);
      }
    }
  }
}

// The layer the backdrop fills: the world and the margin the sky is stretched by.
constexpr double kLayerMarginX = 80;

// A strip repeated across the layer with its top at `top`; its foot lies behind the world's
// floor or water.
void strip(const Level& level, std::string_view image, double top, double alpha,
           std::vector<Stamp>& out) {
  ImageSize size = sizeOf(image);
  for (double x = 0; x < level.worldWidth + kLayerMarginX; x += size.width)
    out.push_back({image, x, top, size.width, size.height, alpha});
}

void clouds(const Level& level, int count, std::vector<Stamp>& out) {
  Dice dice(static_cast<std::uint64_t>(level.number) * 7919);
  double skyBottom = std::max(60.0, level.worldHeight - 170);
  for (int i = 0; i < count; ++i) {
    double k = dice.between(0.55, 1.0);
    double w = 120 * k, h = 50 * k;
    double x = dice.between(-20, level.worldWidth + kLayerMarginX - w + 20);
    double y = dice.between(10, skyBottom);
    out.push_back({"backdrop_cloud.png", x, y, w, h, dice.between(0.45, 0.7)});
  }
}

// The sun's or the moon's top-left corner: the first of its usual place and others in the
// first view (screen points) where it stands clear of the start card, so that the titles never
// sit on it; the usual place when none is.
std::pair<double, double> skyLightAt(const Level& level, double size, double usualX,
                                     double usualY) {
  const std::pair<double, double> places[] = {
      {usualX, usualY}, {330, 60}, {60, 60}, {370, 150}, {20, 150}, {200, 150}};
  for (auto [x, y] : places) {
    Box box{level.viewLeft + x, level.viewTop + y, level.viewLeft + x + size,
            level.viewTop + y + size};
    auto covers = [&box](const Box& other) {
      return box.left < other.right && other.left < box.right && box.top < other.bottom &&
             other.top < box.bottom;
    };
    if (std::none_of(level.startCard.begin(), level.startCard.end(), covers))
      return {box.left, box.top};
  }
  return {level.viewLeft + usualX, level.viewTop + usualY};
}

int cloudCount(const Level& level) {
  return static_cast<int>(std::round(level.worldWidth * level.worldHeight / (480 * 320) * 1.6)) + 1;
}

void placeScenery(const Level& level, std::vector<Stamp>& out) {
  double foot = level.worldHeight;
  switch (level.theme) {
    case Theme::Meadow:
    case Theme::Spring:
      clouds(level, cloudCount(level), out);
      strip(level, "parallax_hills.png", foot - 100, 0.55, out);
      break;
    case Theme::Heights:
      clouds(level, cloudCount(level), out);
      strip(level, "backdrop_mountains.png", foot - 135, 0.6, out);
      break;
    case Theme::Heat: {
      auto [x, y] = skyLightAt(level, 90, 215, 28);
      out.push_back({"backdrop_sun.png", x, y, 90, 90, 0.9});
      strip(level, "backdrop_mesas.png", foot - 112, 0.65, out);
      break;
    }
    case Theme::Dusk:
    case Theme::Snow: {
      auto [x, y] = skyLightAt(level, 60, 250, 22);
      out.push_back({"backdrop_moon.png", x, y, 60, 60, 0.9});
      strip(level, "backdrop_forest.png", foot - 105, 0.8, out);
      break;
    }
  }
}

}  // namespace

std::vector<Stamp> planDecoration(const Level& level) {
  std::vector<Stamp> stamps;
  placeScenery(level, stamps);
  Room room(level);
  placeSign(level, room, stamps);
  placeWarnings(level, room, stamps);
  placeFlora(level, room, stamps);
  return stamps;
}

const std::vector<ImageSize>& decorationImages() {
  return kImages;
}

}  // namespace zumbo::decoration
