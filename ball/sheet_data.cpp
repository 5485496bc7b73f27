/*
 * Builds sprite-sheet frame lists from tables fixed at compile time. A module pairs a table of
 * sheet cells with a playing order written in cell codes; getSpriteSheetData finds the module by
 * name, resolves each code through cellOf and converts the cell with describe. One table serves
 * both resolutions, as an "-hd" request only doubles the numbers. Nothing is cached: each call
 * fills a new vector, and a cell played several times is described several times.
 */
#include "ball/sheet_data.h"

#include <array>
#include <span>
#include <string>

#include "engine/system/print_debug.h"

namespace zumbo {

namespace {

// A cell of a sheet image in standard pixels; its name ends in "-hd" in both versions.
struct Cell {
  // The key used by the frame lists. It must be unique within its table, since cellOf takes the
  // first match, but tables may share codes: "1-1" exists for the face, the loading animation and
  // the spring.
  std::string_view code;
  std::string_view name;
  int x, y, width, height;
};

// The cells are 32 pixels wide and start at 0, 35, 69 or 104, which leaves gaps of 2 or 3 pixels.
// The codes do not run in strict row order, so a position cannot be computed from its code.
constexpr Cell kFaceCells[] = {
    {"0", "ball_ani-face_0-hd", 0, 0, 32, 32},
    {"1-1", "ball_ani-face_1-1-hd", 35, 0, 32, 32},
    {"1-2", "ball_ani-face_1-2-hd", 69, 0, 32, 32},
    {"1-3", "ball_ani-face_1-3-hd", 104, 0, 32, 32},
    {"1-4", "ball_ani-face_1-4-hd", 0, 35, 32, 32},
    {"2-1", "ball_ani-face_2-1-hd", 0, 69, 32, 32},
    {"2-2", "ball_ani-face_2-2-hd", 0, 104, 32, 32},
    {"2-3", "ball_ani-face_2-3-hd", 35, 35, 32, 32},
    {"2-4", "ball_ani-face_2-4-hd", 69, 35, 32, 32},
    {"3-1", "ball_ani-face_3-1-hd", 104, 35, 32, 32},
    {"3-2", "ball_ani-face_3-2-hd", 35, 69, 32, 32},
    {"3-3", "ball_ani-face_3-3-hd", 35, 104, 32, 32},
    {"3-4", "ball_ani-face_3-4-hd", 69, 69, 32, 32},
};

constexpr Cell kSmokeCells[] = {
    {"11", "spr_ani_smoke_trail-11-hd", 0, 0, 32, 32},
    {"12", "spr_ani_smoke_trail-12-hd", 35, 0, 32, 32},
    {"13", "spr_ani_smoke_trail-13-hd", 0, 35, 32, 32},
    {"14", "spr_ani_smoke_trail-14-hd", 35, 35, 32, 32},
    {"15", "spr_ani_smoke_trail-15-hd", 0, 69, 32, 32},
};

constexpr Cell kLoadingCells[] = {
    {"1-1", "menu_loading-ani_1-1-hd", 0, 0, 91, 21},
    {"1-2", "menu_loading-ani_1-2-hd", 0, 23, 91, 21},
    {"1-3", "menu_loading-ani_1-3-hd", 0, 46, 91, 21},
    {"1-4", "menu_loading-ani_1-4-hd", 0, 69, 91, 21},
};

constexpr Cell kSpringCells[] = {
    {"1-1", "spring_ani_1-1-hd", 0, 0, 48, 39},
    {"1-2", "spring_ani_1-2-hd", 50, 0, 48, 39},
    {"1-3", "spring_ani_1-3-hd", 100, 0, 48, 39},
};

// One data module: its cells and the frames it plays, by cell code.
struct Module {
  // Stored without the "-hd" ending, which is stripped from a request before the comparison.
  std::string_view name;
  std::span<const Cell> cells;
  // Repeating a code holds that cell for another frame; this is how the lists set their pace.
  std::span<const std::string_view> frames;
};

using F = std::string_view;
// The way out holds each cell for two frames; the way back is quicker and skips 1-2.
constexpr F kBlink1[] = {"0", "1-1", "1-1", "1-2", "1-2", "1-3", "1-3", "1-4", "1-3", "1-1"};
// Two passes with three frames of "0" between them; the second skips 1-3 on its way back.
constexpr F kBlink2[] = {"0", "1-1", "1-2", "1-3", "1-4", "1-3", "1-2", "1-1", "0",
                         "0", "0",   "1-1", "1-2", "1-3", "1-4", "1-2", "1-1", "0"};
// The slowest of the three: 1-4 is held for six of the 25 frames.
constexpr F kBlink3[] = {"0",   "1-1", "1-1", "1-1", "1-2", "1-2", "1-2", "1-2", "1-2",
                         "1-3", "1-3", "1-3", "1-3", "1-4", "1-4", "1-4", "1-4", "1-4",
                         "1-4", "1-3", "1-2", "1-2", "1-1", "1-1", "0"};
// Ends on 3-1 rather than "0", so a repeat supplies the resting face with its first frame.
constexpr F kLookRight[] = {"0",   "3-1", "3-1", "3-2", "3-2", "3-3",
                            "3-3", "3-4", "3-4", "3-3", "3-2", "3-1"};
constexpr F kLookLeft[] = {"0",   "2-1", "2-1", "2-2", "2-2", "2-3",
                           "2-3", "2-4", "2-4", "2-3", "2-2", "2-1"};
// A look to the left, held, back through the middle, then a look to the right, held.
constexpr F kLookLeftRight[] = {
    "0",   "2-1", "2-2", "2-3", "2-3", "2-4", "2-4", "2-4", "2-4", "2-4", "2-3", "2-2", "2-1",
    "0",   "0",   "3-1", "3-2", "3-3", "3-3", "3-4", "3-4", "3-4", "3-4", "3-4", "3-4", "3-3",
    "3-3", "3-2", "3-2", "3-1", "3-1", "0",   "0",   "0",   "0",   "0",   "0"};
// Ends on 1-2, the cell kLookHalfOpen starts with, so the two join without a jump.
constexpr F kLookHalfClose[] = {"0", "1-1", "1-1", "1-2", "1-2"};
constexpr F kLookHalfOpen[] = {"1-2", "1-1", "1-1", "0"};
// Six frames of movement, then 13 of the resting face.
constexpr F kLookCollision[] = {"0", "1-1", "1-2", "1-3", "1-2", "1-1", "0", "0", "0", "0",
                                "0", "0",   "0",   "0",   "0",   "0",   "0", "0", "0"};
constexpr F kSmokeTrail[] = {"11", "12", "13", "14", "15"};
constexpr F kLoading[] = {"1-1", "1-2", "1-3", "1-4", "1-3", "1-2", "1-1"};
constexpr F kSpring[] = {"1-1", "1-2", "1-3", "1-3", "1-3", "1-2", "1-1"};

// An edit that changes the length of either list stops the build here.
static_assert(std::size(kLookLeftRight) == 37);
static_assert(std::size(kLookCollision) == 19);

constexpr Module kModules[] = {
    {"spr_ani_face_blink1", kFaceCells, kBlink1},
    {"spr_ani_face_blink2", kFaceCells, kBlink2},
    {"spr_ani_face_blink3", kFaceCells, kBlink3},
    {"spr_ani_face_look_right", kFaceCells, kLookRight},
    {"spr_ani_face_look_left", kFaceCells, kLookLeft},
    {"spr_ani_face_look_left_right", kFaceCells, kLookLeftRight},
    {"spr_ani_face_look_half_close", kFaceCells, kLookHalfClose},
    {"spr_ani_face_look_half_open", kFaceCells, kLookHalfOpen},
    {"spr_ani_face_look_collision", kFaceCells, kLookCollision},
    {"spr_ani_smoke_trail", kSmokeCells, kSmokeTrail},
    {"spr_ani_loading", kLoadingCells, kLoading},
    {"spr_ani_spring", kSpringCells, kSpring},
};

// The pointer leads into a constant table and stays valid for the whole run; null means the code
// is not in this table.
const Cell* cellOf(std::span<const Cell> cells, std::string_view code) {
  for (const auto& c : cells)
    if (c.code == code) return &c;
  return nullptr;
}

// Face cell "1-1" at 35, 0 with size 32 x 32 becomes 70, 0 with size 64 x 64 at scale 2. The
// frames are untrimmed, so one rectangle serves for both texture and colour, and the source size
// equals the cell's.
engine::FrameDescription describe(const Cell& cell, double scale) {
  engine::PixelRect rect{cell.x * scale, cell.y * scale, cell.width * scale, cell.height * scale};
  return {.name = std::string(cell.name),
          .textureRect = rect,
          .spriteColorRect = rect,
          .sourceWidth = rect.width,
          .sourceHeight = rect.height,
          .spriteTrimmed = false,
          .textureRotated = false};
}

}  // namespace

SpriteSheetData getSpriteSheetData(std::string_view module) {
  constexpr std::string_view kHd = "-hd";
  double scale = 1;
  // "spr_ani_spring-hd" becomes "spr_ani_spring" with scale 2. One ending is removed, not several.
  if (module.ends_with(kHd)) {
    module.remove_suffix(kHd.size());
    scale = 2;
  }
  for (const auto& m : kModules) {
    if (m.name != module) continue;
    SpriteSheetData data;
    // A code missing from the table is skipped without a trace, which shortens the animation by
    // that frame.
    for (auto code : m.frames)
      if (const Cell* cell = cellOf(m.cells, code)) data.frames.push_back(describe(*cell, scale));
    return data;
  }
  // The name is traced without "-hd", even if the request had it.
  engine::print_debug::print_d("getSpriteSheetData: no sheet data module " + std::string(module));
  return {};
}

}  // namespace zumbo
