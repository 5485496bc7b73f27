/*
 * Paints a level's scenery once into the backdrop of its first background layer. The level is
 * described to the planner by its theme, its pieces and the boxes of the console and start card;
 * the planner's stamps then go to the painter, and the finished picture to the layer. The boxes
 * are screen rectangles moved into world points by the camera's first view, so the world must be
 * built and its size known beforehand.
 */
#include "level/level_decoration.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "console/hud_layout.h"
#include "engine/system/print_debug.h"
#include "game/levels_group.h"
#include "level/backdrop_painter.h"
#include "level/camera_rules.h"
#include "level/decoration_pieces.h"
#include "level/first_view.h"

namespace zumbo {

namespace {

// The layer a stretched sky fills: the world and this margin.
constexpr double kLayerMarginX = 80, kLayerMarginY = 60;
// A backdrop of more pixels than this is painted at a lower density: a large world on a dense
// screen would take tens of megabytes. No side is longer than the textures every renderer
// takes (WebGL's least).
constexpr double kMostPixels = 4'000'000, kLongestSide = 4096;

bool hasEffect(const LevelRecord& record, std::string_view effect) {
  for (std::string_view e : record.bg_effects)
    if (e == effect) return true;
  return false;
}

// Without the list, or when it cannot be opened, the planner works with no art names or with those
// of an empty text.
decoration::ArtNames readLevelArt(Game& game) {
  auto found = game.engine.assets().image("level_art.txt");
  if (!found) return {};
  std::ifstream in(game.engine.assets().path(*found));
  std::ostringstream text;
  text << in.rdbuf();
  return decoration::readArtNames(text.str());
}

// The console's rectangles at the level's first view, in world points.
std::vector<decoration::Box> consoleInWorld(const Game& game, const LevelRecord& record) {
  // The camera's offset is what is added to a world point to get its screen point, so it is
  // subtracted here: with gx = -300, a screen edge at 10 lies at 310 in the world.
  double gx = cameraAxis(game.W / 2, record.startx, game.world_W, game.W);
  double gy = cameraAxis(game.H / 2, record.starty, game.world_H, game.H);
  auto counts = levels::powerUpCounts(record);
  // Counts of zero or less are the hidden ones: 2, 0 and 1 give hidden = 1.
  int hidden =
      static_cast<int>(std::count_if(counts.begin(), counts.end(), [](int c) { return c <= 0; }));
  std::vector<decoration::Box> boxes;
  for (const hud::ScreenRect& r : hud::coveredRects(game.W, hidden))
    boxes.push_back({r.left - gx, r.top - gy, r.right - gx, r.bottom - gy});
  return boxes;
}

// The start card's plates at the level's first view, in world points.
std::vector<decoration::Box> startCardInWorld(const Game& game, const LevelRecord& record) {
  double gx = cameraAxis(game.W / 2, record.startx, game.world_W, game.W);
  double gy = cameraAxis(game.H / 2, record.starty, game.world_H, game.H);
  std::vector<decoration::Box> boxes;
  // Room for the goals plate is always asked for, since the guides that decide it in showTitles
  // are made later in the load.
  for (const hud::ScreenRect& r : planStartCard(game, record, true).plates)
    boxes.push_back({r.left - gx, r.top - gy, r.right - gx, r.bottom - gy});
  return boxes;
}

decoration::Level describe(Game& game, const LevelRecord& record, int n) {
  decoration::Level level{.number = n,
                          .theme = decorationTheme(record, n),
                          .worldWidth = game.world_W,
                          .worldHeight = game.world_H,
                          .startX = record.startx,
                          .startY = record.starty,
                          .exitX = record.startx};
  level.pieces = decoration::decorationPieces(game.ts->records(), readLevelArt(game));
  // Without a teleport the exit stays at the start's x, set above.
  if (auto exit = game.ts->spriteWithUniqueName("teleport")) level.exitX = exit->x;
  level.console = consoleInWorld(game, record);
  level.startCard = startCardInWorld(game, record);
  // The world point at the screen's left edge is the offset negated: -300 gives 300.
  level.viewLeft = -cameraAxis(game.W / 2, record.startx, game.world_W, game.W);
  level.viewTop = -cameraAxis(game.H / 2, record.starty, game.world_H, game.H);
  return level;
}

}  // namespace

// The sky decides before the level's group does, and snow counts only under the dusk sky.
decoration::Theme decorationTheme(const LevelRecord& record, int n) {
  using decoration::Theme;
  std::string_view sky = record.bg_images.empty() ? "" : record.bg_images[0].image;
  if (sky == "bg_fill_warm.png") return Theme::Heat;
  if (sky == "bg_fill_dusk.png") return hasEffect(record, "snow") ? Theme::Snow : Theme::Dusk;
  // Groups count from 1. With ten levels to a group, level 10 gives 9 / 10 + 1 = 1 and level 11
  // gives 2.
  int group = (n - 1) / levels_group::kLevelsPerGroup + 1;
  if (group == 2) return Theme::Spring;
  if (group == 4) return Theme::Heights;
  return Theme::Meadow;
}

void decorateLevel(Game& game, const LevelRecord& record, int n, BackgroundLayers& layers,
                   DecorationArt& art) {
  if (game.engine.renderMode() == engine::RenderMode::None || !game.ts) return;
  if (record.bg_images.empty() || record.bg_images[0].autoresize != 1) return;
  double width = game.world_W + kLayerMarginX, height = game.world_H + kLayerMarginY;
  double density = game.isHighDensity() ? 2 : 1;
  // Pixels grow with the square of the density, hence the root. A layer of 4080 by 1260 points has
  // 5,140,800 of them, so the root is about 0.88 and the picture about 3600 by 1110 pixels, even
  // on a dense screen.
  density = std::min({density, std::sqrt(kMostPixels / (width * height)), kLongestSide / width,
                      kLongestSide / height});
  std::vector<decoration::Stamp> stamps = decoration::planDecoration(describe(game, record, n));
  auto backdrop = paintBackdrop(game.engine.display(), art, std::string(record.bg_images[0].image),
                                width, height, density, stamps);
  // With no picture painted, the layer keeps what it already shows.
  if (!backdrop) return;
  layers.showOnFirstLayer(backdrop, width, height);
  engine::print_debug::print_d("level " + std::to_string(n) + ": " + std::to_string(stamps.size()) +
                               " pieces of decoration");
}

}  // namespace zumbo
