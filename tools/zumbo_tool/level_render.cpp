// level-render: builds a level file as the game will (loader, bodies, boundaries, gravity), lets
// it run for some ticks offscreen and writes what the screen shows, so a level author can see a
// level without playing to it. A level of the game's table shows its sky and decoration too.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "commands.h"
#include "engine/physics/physics_world.h"
#include "engine/runtime/engine.h"
#include "engine/system/directories.h"
#include "game/fonts.h"
#include "game/game.h"
#include "game/levels.h"
#include "level/background_layers.h"
#include "level/level_decoration.h"
#include "loader/load_scene_file.h"
#include "loader/tessaro_loader.h"

namespace zumbo_tool {

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: zumbo-tool level-render LEVEL.ptss OUT.png [--ticks N] [--whole] [--resources DIR]\n"
    "                               [--images FOLDER]\n"
    "  runs the level N ticks (default 0) and writes the 480 x 320 screen, or with --whole the\n"
    "  whole game world; the level lies in DIR (default: the game's resources when it lies in\n"
    "  them, else its own folder), the images in FOLDER inside DIR (default images); a level\n"
    "  of the game's table shows its sky and decoration\n";

constexpr int kLargestSide = 8192;  // points; a whole-world picture beyond it would not fit memory

struct RenderRequest {
  fs::path level;
  std::string out;
  int ticks = 0;
  bool whole = false;
  fs::path resources;  // empty: the game's resources when the level lies in them, else its folder
  std::string images = "images";
};

std::optional<int> count(const std::string& text) {
  char* end = nullptr;
  long n = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end || n < 0 || n > 100000) return std::nullopt;
  return static_cast<int>(n);
}

std::optional<RenderRequest> parse(const Args& args) {
  if (args.size() < 2) return std::nullopt;
  RenderRequest request{args[0], args[1]};
  for (std::size_t i = 2; i < args.size(); ++i) {
    bool hasValue = i + 1 < args.size();
    if (args[i] == "--whole") {
      request.whole = true;
    } else if (args[i] == "--ticks" && hasValue) {
      auto n = count(args[++i]);
      if (!n) return std::nullopt;
      request.ticks = *n;
    } else if (args[i] == "--resources" && hasValue) {
      request.resources = args[++i];
    } else if (args[i] == "--images" && hasValue) {
      request.images = args[++i];
    } else {
      return std::nullopt;
    }
  }
  return request;
}

// True when `file` lies somewhere inside `folder`.
bool liesIn(const fs::path& file, const fs::path& folder) {
  std::error_code ec;
  fs::path inside = fs::relative(fs::weakly_canonical(file, ec), fs::weakly_canonical(folder, ec));
  return !inside.empty() && *inside.begin() != "..";
}

// Without --resources a level of the game's own resources, found as the game finds them, is
// built with them; any other level with its own folder.
void chooseResources(RenderRequest& request) {
  if (!request.resources.empty()) return;
  fs::path game = engine::chooseResources({});
  if (liesIn(request.level, game)) request.resources = game;
}

// The game's resource directory: given, or the level's own folder.
std::string resourceDir(const RenderRequest& request) {
  fs::path dir = request.resources.empty() ? request.level.parent_path() : request.resources;
  return dir.empty() ? "." : dir.string();
}

// The name the loader looks the level up by, inside the resource directory.
std::string levelName(const RenderRequest& request) {
  if (request.resources.empty()) return request.level.filename().string();
  return fs::relative(request.level, request.resources).generic_string();
}

// With --whole the content area becomes the game world, which the level group is shifted into.
// The reader alone tells the world's size, before an engine of that size is made.
std::optional<loader::Rect> worldFrame(const RenderRequest& request) {
  if (!request.whole) return std::nullopt;
  loader::TessaroSettings config;
  loader::TSSettingsShared settings;
  auto world = loader::loadTessaroSceneFile(
                   levelName(request), engine::Directory(resourceDir(request)), &config, settings)
                   .TSGameWorldSize;
  if (!world) {
    std::fprintf(stderr, "the level has no game world; rendering the screen\n");
  } else if (!(world->size.width >= 1 && world->size.height >= 1 &&
               world->size.width <= kLargestSide && world->size.height <= kLargestSide)) {
    std::fprintf(stderr, "the game world is not 1 to %d points a side; rendering the screen\n",
                 kLargestSide);
    world.reset();
  }
  return world;
}

// The number of the game's level whose file `request` renders; none for another file.
std::optional<int> tableLevel(const RenderRequest& request) {
  std::string file = request.level.filename().string();
  for (int n = 1; n <= zumbo::levels::count(); ++n)
    if (std::string(zumbo::levels::record(n)->name) + ".ptss" == file) return n;
  return std::nullopt;
}

// Level n's background layers behind the world, with the decoration the game paints into them
// at the level's load, placed for the level group where it stands.
void dress(zumbo::Game& game, const loader::TessaroLoaderPtr& level, const engine::GroupPtr& group,
           int n, zumbo::BackgroundLayers& layers, zumbo::DecorationArt& art) {
  const zumbo::LevelRecord& row = *zumbo::levels::record(n);
  zumbo::registerGameFonts(game.engine.display().fonts(), game.engine.display().resources());
  // The decoration is planned for the game's screen, whatever size the picture is.
  engine::EngineOptions screen;
  game.W = screen.contentWidth;
  game.H = screen.contentHeight;
  game.ts = level;
  game.levelGroup = group;
  auto world = level->getGameWorldRect();
  game.world_W = world ? world->size.width : game.W;
  game.world_H = world ? world->size.height : game.H;
  layers.build(game, row.bg_images, game.world_W, game.world_H);
  zumbo::decorateLevel(game, row, n, layers, art);
  group->toFront();
  layers.move_backgrounds(group->x, group->y);
}

int render(const RenderRequest& request) {
  auto world = worldFrame(request);
  engine::EngineOptions options;
  options.mode = engine::RenderMode::Offscreen;
  options.audio = engine::AudioOutput::None;  // a picture is silent
  options.resourceDir = resourceDir(request);
  if (world) {
    options.contentWidth = static_cast<int>(world->size.width);
    options.contentHeight = static_cast<int>(world->size.height);
  }
  engine::Engine e(options);
  auto group = e.display().newGroup();
  if (world) group->x = -world->origin.x, group->y = -world->origin.y;
  loader::TessaroSettings config;
  config.directorGroup = group;
  config.imagesSubfolder = request.images;
  auto level =
      loader::TessaroLoader::initWithContentOfFile({e, &config, nullptr}, levelName(request));
  if (level->hasPhysicBoundaries()) level->createPhysicBoundaries(e.physics());
  level->instantiateObjects(e.physics());
  level->setGravity(e.physics());
  zumbo::Game game(e);
  zumbo::BackgroundLayers layers;
  zumbo::DecorationArt art;
  if (auto n = tableLevel(request)) dress(game, level, group, *n, layers, art);
  e.physics().start();
  for (int i = 0; i < request.ticks; ++i) e.update();
  bool written = e.screenshot(request.out);
  layers.remove();
  game.ts.reset();
  game.levelGroup.reset();
  level->removeSelf();
  if (!written) {
    std::fprintf(stderr, "could not write %s\n", request.out.c_str());
    return 1;
  }
  std::printf("%s after %d ticks on %s\n", levelName(request).c_str(), request.ticks,
              request.out.c_str());
  return 0;
}

}  // namespace

int runLevelRender(const Args& args) {
  auto request = parse(args);
  if (!request) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::error_code ec;
  if (!fs::is_regular_file(request->level, ec)) {
    std::fprintf(stderr, "cannot open %s\n", request->level.c_str());
    return 1;
  }
  chooseResources(*request);
  if (levelName(*request).starts_with("..")) {
    std::fprintf(stderr, "%s is not inside %s\n", request->level.c_str(),
                 request->resources.c_str());
    return 1;
  }
  return render(*request);
}

}  // namespace zumbo_tool
