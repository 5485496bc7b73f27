// The checks a level file must pass before it ships: what the game relies on (one exit, stars),
// what Box2D takes, the images it names and room for the ball at its start.
#include "level_check.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "objects/deadly_body.h"
#include "console/hud_layout.h"
#include "game/fonts.h"
#include "game/levels.h"
#include "game/replay_hash.h"
#include "engine/physics/fixture_builder.h"
#include "engine/physics/physics_world.h"
#include "engine/runtime/engine.h"
#include "engine/text/anchored_text.h"
#include "loader/load_scene_file.h"
#include "loader/tessaro_loader.h"
#include "loader/ts_body_helpers.h"
#include "loader/ts_record_fields.h"
#include "loader/ts_resource_paths.h"
#include "game/message.h"

namespace zumbo_tool {

namespace {

using Faults = std::vector<std::string>;
using loader::Record;

constexpr double kBallRadius = 16;
// A little smaller than the ball, so that a start resting on a floor is not taken for one
// inside it.
constexpr double kProbeRadius = kBallRadius - 1;
// The ball's collision filter: it meets the categories 1, 8, 16 and 32.
constexpr engine::CollisionFilter kBallFilter{.categoryBits = 2, .maskBits = 57};
// Thinner than this a piece is mostly Box2D's contact skin (0.3 points on each side).
constexpr double kThinnest = 1;
constexpr int kNoBody = 3;
// Room between the ball at its start and anything deadly: a first shot must not be lost before
// the ball has left the ground.
constexpr double kDeadlyMargin = 24;
// A goal's art may reach this far under the console; its transparent edges do.
constexpr double kCoverSlack = 4;
constexpr double kScreenWidth = 480;
constexpr double kScreenHeight = 320;
constexpr const char* kImages = "images";

std::string nameOf(const Record& record) {
  return std::string(record.text("UniqueName").value_or("(unnamed)"));
}

// A stream prints up to six significant digits without trailing zeros: 0.5 stays 0.5, where
// std::to_string would give 0.500000.
std::string number(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

std::string pointText(double x, double y) {
  std::ostringstream out;
  out << "(" << x << ", " << y << ")";
  return out.str();
}

void checkRoles(const loader::TSLevelRecords& records, Faults& faults) {
  int teleports = 0, stars = 0;
  // Each comparison adds 0 or 1. The exit is known by its exact unique name, so a sprite called
  // "teleport2" does not count.
  for (const Record& sprite : records.TSSprites) {
    teleports += nameOf(sprite) == "teleport";
    stars += loader::ts_integer(sprite, "Tag") == loader::STAR;
  }
  if (teleports == 0) faults.push_back("no sprite is named \"teleport\": the level has no exit");
  if (teleports > 1)
    faults.push_back(std::to_string(teleports) + " sprites are named \"teleport\"; one exit only");
  if (stars == 0) faults.push_back("no star (tag 5): the teleport would never open");
  if (!records.TSGameWorldSize) faults.push_back("the file has no \"GameWorld\"");
}

// The smallest distance across a convex polygon: over its edges, the farthest vertex from the
// edge's line.
double widthAcross(const std::vector<double>& flat) {
  // Points lie flat as x, y pairs, so there are half as many vertices as numbers.
  std::size_t n = flat.size() / 2;
  // Without a usable edge the width stays infinite and so is not taken for thin.
  double width = INFINITY;
  for (std::size_t i = 0; i < n; ++i) {
    double ax = flat[2 * i], ay = flat[2 * i + 1];
    // The index wraps, so that the last edge runs from the last vertex back to the first.
    double ex = flat[2 * ((i + 1) % n)] - ax, ey = flat[2 * ((i + 1) % n) + 1] - ay;
    double length = std::hypot(ex, ey);
    // Two equal neighbouring points make no line, and their distance of 0 can't be divided by.
    if (length == 0) continue;
    double farthest = 0;
    // The cross product with the edge, divided by the edge's length, is the distance from its
    // line. In a 10 by 2 box the long edges find 2 and the short ones 10, so the width is 2.
    for (std::size_t j = 0; j < n; ++j)
      farthest = std::max(farthest,
                          std::abs((flat[2 * j] - ax) * ey - (flat[2 * j + 1] - ay) * ex) / length);
    width = std::min(width, farthest);
  }
  return width;
}

void checkPolygons(const std::string& where, const std::vector<engine::FixtureDef>& fixtures,
                   Faults& faults) {
  for (std::size_t i = 0; i < fixtures.size(); ++i) {
    // Throws when a fixture holds another kind of shape, so callers pass only lists made from
    // polygon points.
    const auto& polygon = std::get<engine::PolygonShape>(fixtures[i].shape);
    std::string at = where + ", fixture " + std::to_string(i + 1) + ": ";
    // The width is measured only when the polygon has no other fault, so a fixture adds at most
    // one line.
    if (std::string fault = engine::polygonFault(polygon); !fault.empty())
      faults.push_back(at + fault);
    else if (double w = widthAcross(polygon.points); w < kThinnest)
      faults.push_back(at + "only " + number(w) + " points across; make it at least " +
                       number(kThinnest));
  }
}

void checkSpriteBody(const Record& sprite, Faults& faults) {
  if (loader::ts_integer(sprite, "Type") == kNoBody) return;
  std::string where = "sprite " + nameOf(sprite);
  loader::Size scale = loader::ts_size(sprite, "Scale", {1, 1});
  const loader::List* shapes = sprite.list("ShapeFixtures");
  // Listed polygons take the place of the circle or box from "Size", so when there are some the
  // rest does not apply.
  if (shapes && !shapes->empty()) {
    checkPolygons(where, loader::ts_polygonPointsFromStrings(*shapes, scale, {}, kBallFilter),
                  faults);
    return;
  }
  loader::Size size = loader::ts_size(sprite, "Size");
  engine::Point border = loader::ts_point(sprite, "ShapeBorder");
  // Half the border is taken off before scaling: size 32, border 4 and scale 0.5 give (32 - 2) *
  // 0.5 = 15. The absolute value keeps a negative scale from counting as thin.
  double w = std::abs((size.width - border.x / 2) * scale.width);
  double h = std::abs((size.height - border.y / 2) * scale.height);
  // Only a value equal to false makes it a box. A circle is judged by its width alone, a box by
  // its shorter side.
  bool circle = sprite.truth("IsCircle") != false;
  if ((circle ? w : std::min(w, h)) < kThinnest)
    faults.push_back(where + ": its " + (circle ? "circle" : "box") + " from \"Size\" is only " +
                     number(circle ? w : std::min(w, h)) + " points across");
}

void checkBezierBody(const Record& bezier, Faults& faults) {
  if (loader::ts_integer(bezier, "PhysicType") == kNoBody || bezier.truth("IsPath") != false)
    return;
  // The points are taken at scale 1, unlike those of sprites, which are measured after their own
  // "Scale".
  if (const loader::List* tiles = bezier.list("TileVertices"))
    checkPolygons("shape " + nameOf(bezier),
                  loader::ts_polygonPointsFromStrings(*tiles, {1, 1}, {}, kBallFilter), faults);
}

// The pieces of an atlas image, from the text beside it: name x y width height a line.
using Atlas = std::map<std::string, loader::Rect>;

// Looks up images and atlas texts for the records of one level and remembers the results, so an
// atlas shared by many sprites is read once. It holds references to the resources and the fault
// list, which must outlive it.
class ImageCheck {
 public:
  ImageCheck(const engine::Directory& resources, Faults& faults)
      : m_resources(resources), m_faults(faults) {}

  // The image and its "-hd" twin exist; the rectangle, when the image is an atlas, is one of
  // its pieces (named `piece` when the record names it).
  void check(const std::string& where, const std::string& image, const loader::Rect& rect,
             const std::string& piece = "") {
    // A missing image ends the check here, with no further faults for its twin or its pieces. A
    // missing twin is reported, but the rectangle is still checked.
    if (!present(where, image)) return;
    present(where, hdTwin(image));
    const Atlas* atlas = atlasOf(image);
    // No text beside the image means that it is not an atlas, and then no rectangle is questioned.
    if (!atlas) return;
    if (!piece.empty()) {
      auto it = atlas->find(piece);
      if (it == atlas->end())
        m_faults.push_back(where + ": " + image + " has no piece " + piece);
      else if (!same(it->second, rect))
        m_faults.push_back(where + ": the piece " + piece + " is not where " + image + " has it");
      return;
    }
    // Without a piece name, a match with one of the atlas's rectangles is enough.
    bool found = std::any_of(atlas->begin(), atlas->end(),
                             [&](const auto& entry) { return same(entry.second, rect); });
    if (!found) m_faults.push_back(where + ": its \"UV\" is no piece of " + image);
  }

 private:
  // Compared exactly, with no tolerance: a rectangle that is off by a fraction counts as another
  // one.
  static bool same(const loader::Rect& a, const loader::Rect& b) {
    return a.origin.x == b.origin.x && a.origin.y == b.origin.y && a.size.width == b.size.width &&
           a.size.height == b.size.height;
  }

  static std::string stem(const std::string& image) {
    auto dot = image.rfind('.');
    return dot == std::string::npos ? image : image.substr(0, dot);
  }

  // The mark goes before the last dot: "ball.png" gives "ball-hd.png", and a name without a dot
  // gets "-hd" at its end.
  static std::string hdTwin(const std::string& image) {
    auto dot = image.rfind('.');
    return stem(image) + "-hd" + (dot == std::string::npos ? "" : image.substr(dot));
  }

  // A missing image is reported for the first sprite that names it only.
  bool present(const std::string& where, const std::string& image) {
    bool found =
        !image.empty() && loader::ts_fileExists(m_resources, std::string(kImages) + "/" + image);
    // The second value from insert() tells whether the name is new. Testing found first keeps
    // images that exist out of the set.
    if (!found && m_missing.insert(image).second)
      m_faults.push_back(where + ": the image " + image + " is missing");
    return found;
  }

  const Atlas* atlasOf(const std::string& image) {
    auto known = m_atlases.find(image);
    // An entry without a value means that an earlier call found no usable text for this image.
    if (known != m_atlases.end()) return known->second ? &*known->second : nullptr;
    // Makes the empty entry before the file is tried, so the early returns below leave the failure
    // remembered. Later insertions into a std::map do not move its entries, so pointers handed out
    // stay valid.
    std::optional<Atlas>& atlas = m_atlases[image];
    std::string text = std::string(kImages) + "/" + stem(image) + ".txt";
    if (!engine::isSafeRelativePath(text)) return nullptr;
    auto lines = m_resources.readLines(text);
    if (!lines) return nullptr;
    atlas.emplace();
    for (const std::string& line : *lines) {
      std::istringstream fields(line);
      std::string name;
      loader::Rect r;
      // Blank lines and lines that lack a number fail the read and are skipped like the "#" lines.
      // If a piece is named twice, the later line wins.
      if (line.starts_with("#") ||
          !(fields >> name >> r.origin.x >> r.origin.y >> r.size.width >> r.size.height))
        continue;
      (*atlas)[name] = r;
    }
    return &*atlas;
  }

  const engine::Directory& m_resources;
  Faults& m_faults;
  std::map<std::string, std::optional<Atlas>> m_atlases;
  std::set<std::string> m_missing;
};

void checkImages(const engine::Directory& resources, const loader::TSLevelRecords& records,
                 Faults& faults) {
  // One checker serves animations and sprites, so an image missing for both is reported once.
  ImageCheck images(resources, faults);
  std::map<std::string, bool> animations;
  for (const Record& animation : records.TSAnims) {
    std::string where = "animation " + nameOf(animation);
    // All animation names are gathered before a sprite is looked at, so that the search below sees
    // the full set.
    animations[nameOf(animation)] = true;
    std::string image = loader::ts_text(animation, "Image");
    auto frames = loader::ts_records(animation, "Frames");
    if (frames.empty()) faults.push_back(where + ": it has no frames");
    for (const Record* frame : frames)
      images.check(where + ", frame " + loader::ts_text(*frame, "SpriteName"), image,
                   loader::ts_rect(*frame, "FrameRect"), loader::ts_text(*frame, "SpriteName"));
  }
  for (const Record& sprite : records.TSSprites) {
    std::string where = "sprite " + nameOf(sprite);
    images.check(where, loader::ts_text(sprite, "Image"), loader::ts_rect(sprite, "UV"));
    std::string anim = loader::ts_text(sprite, "AnimName");
    // An empty name, a single space and "No Animation" all stand for a sprite without an
    // animation.
    bool none = anim.empty() || anim == " " || anim == "No Animation";
    if (!none && !animations.count(anim))
      faults.push_back(where + ": it shows the animation " + anim + ", which the file lacks");
  }
}

// The level built as the game builds it, for what only the built world tells.
class BuiltLevel {
 public:
  BuiltLevel(const engine::Directory& resources, loader::TessaroSettings& config,
             const std::string& file)
      : m_resources(resources),
        m_engine({.mode = engine::RenderMode::None,
                  .audio = engine::AudioOutput::None,
                  .resourceDir = resources.root()}) {
    config.directorGroup = m_engine.display().newGroup();
    m_loader = loader::TessaroLoader::initWithContentOfFile({m_engine, &config, nullptr}, file);
    if (m_loader->hasPhysicBoundaries()) m_loader->createPhysicBoundaries(m_engine.physics());
    m_loader->instantiateObjects(m_engine.physics());
  }
  ~BuiltLevel() { m_loader->removeSelf(); }

  // The row's task text measured in the game's own display font.
  Faults taskText(const zumbo::LevelRecord& row) {
    zumbo::registerGameFonts(m_engine.display().fonts(), m_resources);
    return taskTextFaults(m_engine.display(), row);
  }
  BuiltLevel(const BuiltLevel&) = delete;
  BuiltLevel& operator=(const BuiltLevel&) = delete;

  // Every sprite was built, with every fixture it asks for.
  void checkSprites(const loader::TSLevelRecords& records, Faults& faults) const {
    for (const Record& record : records.TSSprites) {
      std::string where = "sprite " + nameOf(record);
      auto sprite = m_loader->spriteWithUniqueName(nameOf(record));
      if (!sprite) {
        faults.push_back(where + ": it could not be built (its image or sheet is unusable)");
        continue;
      }
      if (loader::ts_integer(record, "Type") == kNoBody) continue;
      const loader::List* shapes = record.list("ShapeFixtures");
      // A sprite without listed shapes asks for one fixture. With three shapes of which two were
      // built, the fault reads 2 of 3; a sprite without a body counts as 0.
      int wanted = shapes && !shapes->empty() ? static_cast<int>(shapes->size()) : 1;
      auto* body = sprite->attachment<engine::Body>();
      int built = body ? body->fixtureCount() : 0;
      if (built < wanted)
        faults.push_back(where + ": the physics took " + std::to_string(built) + " of its " +
                         std::to_string(wanted) + " fixtures");
    }
  }

  // A ball at (x, y) overlaps no body it would collide with.
  void checkStart(double x, double y, Faults& faults) {
    // Contacts of the level's own bodies (a crate on its floor) do not count.
    auto touched = touching(x, y, kProbeRadius, false, [](const engine::DisplayObjectPtr& other) {
      auto* body = other->attachment<engine::Body>();
      return body && !body->isSensor();
    });
    for (const auto& name : touched)
      faults.push_back("the start point " + pointText(x, y) + " lies inside " + name);
  }

  // Nothing deadly lies within `kDeadlyMargin` of a ball at (x, y).
  void checkStartClearOfDeadly(double x, double y, Faults& faults) {
    auto near = touching(x, y, kBallRadius + kDeadlyMargin, true,
                         [](const engine::DisplayObjectPtr& other) {
                           auto* object = loader::ts_objectOf(other.get());
                           return object && zumbo::isDeadly(object->tsTag);
                         });
    for (const auto& name : std::set<std::string>(near.begin(), near.end()))
      faults.push_back("the start point " + pointText(x, y) + " lies within " +
                       number(kDeadlyMargin) + " points of the deadly " + name);
  }

 private:
  // The names of the bodies that `counts` that a circle of `radius` at (x, y), a body (or a
  // sensor) the ball's filter, meets in one step.
  std::vector<std::string> touching(
      double x, double y, double radius, bool sensor,
      const std::function<bool(const engine::DisplayObjectPtr&)>& counts) {
    auto probe = m_engine.display().newCircle(nullptr, x, y, radius);
    m_engine.physics().setGravity({0, 0});
    engine::FixtureDef circle{engine::CircleShape{radius}};
    circle.filter = kBallFilter;
    circle.isSensor = sensor;
    std::vector<std::string> names;
    if (!m_engine.physics().addBody(probe, engine::BodyKind::Dynamic, {circle})) return names;
    auto id = m_engine.physics().addCollisionListener([&](const engine::CollisionEvent& event) {
      if (event.phase != engine::CollisionPhase::Began) return;
      if (event.target != probe && event.other != probe) return;
      auto other = event.target == probe ? event.other : event.target;
      if (!other || !counts(other)) return;
      auto* object = loader::ts_objectOf(other.get());
      names.push_back(object ? object->tsUniqueName : "a body");
    });
    m_engine.physics().start();
    m_engine.physics().step(1.0 / engine::Engine::kTicksPerSecond);
    m_engine.physics().removeCollisionListener(id);
    probe->removeSelf();
    return names;
  }

  const engine::Directory& m_resources;
  // Declared before the loader, so it is destroyed after it.
  engine::Engine m_engine;
  loader::TessaroLoaderPtr m_loader;
};

void checkStartInWorld(const loader::TSLevelRecords& records, double x, double y, Faults& faults) {
  // A missing game world has already been reported by checkRoles().
  if (!records.TSGameWorldSize) return;
  const loader::Rect& world = *records.TSGameWorldSize;
  // Uses the full radius of 16, not the probe's 15, and lets the ball touch the edges: in a world
  // from 0 to 480, x may run from 16 to 464.
  bool inside = x - kBallRadius >= world.origin.x && y - kBallRadius >= world.origin.y &&
                x + kBallRadius <= world.origin.x + world.size.width &&
                y + kBallRadius <= world.origin.y + world.size.height;
  if (!inside)
    faults.push_back("the start point " + pointText(x, y) +
                     " leaves no room for the ball inside the game world");
}

// The positions of the level group along one axis that the camera and the view drag take:
// none beyond the world's edges, and only 0 for a world no wider than the screen.
std::pair<double, double> groupRange(double worldEnd, double screen) {
  return {std::min(0.0, screen - worldEnd), 0.0};
}

bool overlaps(const zumbo::hud::ScreenRect& a, const zumbo::hud::ScreenRect& b) {
  return a.left < b.right - kCoverSlack && b.left + kCoverSlack < a.right &&
         a.top < b.bottom - kCoverSlack && b.top + kCoverSlack < a.bottom;
}

// Some view of the world shows all of `goal` (world points) on the screen and clear of the
// console.
bool seenClear(const zumbo::hud::ScreenRect& goal, const loader::Rect& world, int hidden) {
  auto [xFrom, xTo] = groupRange(world.origin.x + world.size.width, kScreenWidth);
  auto [yFrom, yTo] = groupRange(world.origin.y + world.size.height, kScreenHeight);
  auto covered = zumbo::hud::coveredRects(kScreenWidth, hidden);
  constexpr double kStep = 2;
  for (double gx = xTo; gx >= xFrom - kStep; gx -= kStep) {
    for (double gy = yTo; gy >= yFrom - kStep; gy -= kStep) {
      zumbo::hud::ScreenRect seen{goal.left + std::max(gx, xFrom), goal.top + std::max(gy, yFrom),
                                  goal.right + std::max(gx, xFrom),
                                  goal.bottom + std::max(gy, yFrom)};
      bool onScreen = seen.left >= 0 && seen.top >= 0 && seen.right <= kScreenWidth &&
                      seen.bottom <= kScreenHeight;
      if (onScreen && !overlaps(seen, covered[0]) && !overlaps(seen, covered[1])) return true;
    }
  }
  return false;
}

// What the player must reach, the stars and the exit, lies wholly inside the world and can be
// seen clear of the console.
void checkGoalsInView(const loader::TSLevelRecords& records, const zumbo::LevelRecord& row,
                      Faults& faults) {
  if (!records.TSGameWorldSize) return;
  const loader::Rect& world = *records.TSGameWorldSize;
  auto counts = zumbo::levels::powerUpCounts(row);
  int hidden =
      static_cast<int>(std::count_if(counts.begin(), counts.end(), [](int c) { return c <= 0; }));
  for (const Record& sprite : records.TSSprites) {
    bool goal = nameOf(sprite) == "teleport" || loader::ts_integer(sprite, "Tag") == loader::STAR;
    if (!goal) continue;
    engine::Point at = loader::ts_point(sprite, "Position");
    loader::Size scale = loader::ts_size(sprite, "Scale", {1, 1});
    loader::Size size = loader::ts_size(sprite, "Size");
    double w = std::abs(size.width * scale.width) / 2, h = std::abs(size.height * scale.height) / 2;
    zumbo::hud::ScreenRect box{at.x - w, at.y - h, at.x + w, at.y + h};
    bool inside = box.left >= world.origin.x && box.top >= world.origin.y &&
                  box.right <= world.origin.x + world.size.width &&
                  box.bottom <= world.origin.y + world.size.height;
    if (!inside)
      faults.push_back("sprite " + nameOf(sprite) + " at " + pointText(at.x, at.y) +
                       " reaches beyond the game world");
    else if (!seenClear(box, world, hidden))
      faults.push_back("sprite " + nameOf(sprite) + " at " + pointText(at.x, at.y) +
                       " lies under the console's toolbar, clock or pause button in every view");
  }
}

}  // namespace

std::vector<std::string> taskTextFaults(engine::Display& display, const zumbo::LevelRecord& row) {
  Faults faults;
  std::string lines[] = {std::string(row.on_load_title),
                         std::string(row.on_load_title_ext.value_or(""))};
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    auto text = engine::newAnchoredText(
        display, {.text = line, .font = zumbo::kDisplayFont, .size = zumbo::Message::kTextSize});
    double width = text->width();
    text->removeSelf();
    if (width > zumbo::Message::kWidestLine)
      faults.push_back("the task text \"" + line + "\" is " + number(std::round(width)) +
                       " points wide; the screen shows " + number(zumbo::Message::kWidestLine));
  }
  return faults;
}

std::vector<std::string> checkLevel(const engine::Directory& resources, int n) {
  const zumbo::LevelRecord* row = zumbo::levels::record(n);
  if (!row) return {"there is no level " + std::to_string(n) + " in the level table"};
  // Found where the game looks for it.
  loader::TessaroSettings config;
  config.levelsSubfolder = "levels";
  config.imagesSubfolder = kImages;
  auto path = zumbo::levelFilePath(resources, config, n);
  std::string file = std::string(row->name) + ".ptss";
  if (!path) return {"the level file " + file + " is missing"};
  loader::TSSettingsShared settings;
  loader::TSLevelRecords records = loader::loadTessaroSceneFile(file, resources, &config, settings);
  Faults faults;
  checkRoles(records, faults);
  for (const Record& sprite : records.TSSprites) checkSpriteBody(sprite, faults);
  for (const Record& bezier : records.TSBeziers) checkBezierBody(bezier, faults);
  checkImages(resources, records, faults);
  checkStartInWorld(records, row->startx, row->starty, faults);
  checkGoalsInView(records, *row, faults);
  BuiltLevel built(resources, config, file);
  built.checkSprites(records, faults);
  built.checkStart(row->startx, row->starty, faults);
  built.checkStartClearOfDeadly(row->startx, row->starty, faults);
  for (std::string& fault : built.taskText(*row)) faults.push_back(std::move(fault));
  return faults;
}

}  // namespace zumbo_tool
