// The committed images against the table they are generated from, the sheets' cells and the
// level-art atlas, the image names in the game's code, and the display font in the built assets.
#include <SDL_image.h>

#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include "engine/render/image_library.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The root comes from a build definition, so the tests read the same files whatever directory they
// are run from.
const fs::path kRoot = ZUMBO_SOURCE_DIR;
const fs::path kImages = kRoot / "assets" / "images";

using Row = std::vector<std::string>;

// Whitespace-separated fields per line, without '#' comments and blank lines.
std::vector<Row> readRows(const fs::path& path) {
  std::vector<Row> rows;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    // Without a '#', find gives npos and substr keeps the whole line; a line that starts with one
    // leaves no fields and is dropped below.
    std::istringstream fields(line.substr(0, line.find('#')));
    Row row;
    for (std::string field; fields >> field;) row.push_back(field);
    if (!row.empty()) rows.push_back(row);
  }
  return rows;
}

struct Size {
  int w = 0;
  int h = 0;
  bool operator==(const Size&) const = default;
};

struct Rect {
  std::string name;
  int x, y, w, h;
};

// Loads the image to learn its size, so a file that is there but does not load gives nothing, just
// as a missing one does.
std::optional<Size> pngSize(const fs::path& path) {
  SDL_Surface* surface = engine::images().Load(path.string().c_str());
  if (!surface) return std::nullopt;
  Size size{surface->w, surface->h};
  SDL_FreeSurface(surface);
  return size;
}

// Swaps the last four characters for the new ending, so the name must end in ".png": "crate.png"
// gives "crate-hd.png".
std::string hdName(const std::string& name) {
  return name.substr(0, name.size() - 4) + "-hd.png";
}

// The image table: file name to its size in points.
std::map<std::string, Size> imageTable() {
  std::map<std::string, Size> table;
  for (const Row& row : readRows(kRoot / "art" / "images.txt"))
    if (row.size() == 4) table[row[0]] = {std::stoi(row[1]), std::stoi(row[2])};
  return table;
}

// Rectangles from rows whose last five fields are name x y w h.
std::vector<Rect> rects(const std::vector<Row>& rows) {
  // Counting the fields from the end lets one reader serve both lists: an atlas row is the five
  // fields alone, while a sheet row has the sheet's name in front. In "a.png face 0 0 32 32", n is
  // 6 and the name is field 1, "face".
  std::vector<Rect> out;
  for (const Row& row : rows) {
    auto n = row.size();
    if (n < 5) continue;
    out.push_back({row[n - 5], std::stoi(row[n - 4]), std::stoi(row[n - 3]), std::stoi(row[n - 2]),
                   std::stoi(row[n - 1])});
  }
  return out;
}

// An empty string means the rectangle fits. Touching the far edge is allowed: in an image 128
// wide, x 96 with w 32 ends at 128 and fits, while x 97 does not.
std::string rectProblem(const Rect& r, Size bounds) {
  if (r.x < 0 || r.y < 0 || r.w <= 0 || r.h <= 0 || r.x + r.w > bounds.w || r.y + r.h > bounds.h)
    return r.name + " lies outside its " + std::to_string(bounds.w) + "x" +
           std::to_string(bounds.h) + " image";
  return "";
}

// The comparisons are strict, so neighbours that only share an edge do not overlap: with a at x 0,
// w 10 and b at x 10, the second test asks 10 < 10 and fails.
bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Whether any pixel of the rectangle (scaled to the file's resolution) is not fully clear.
bool showsSomething(SDL_Surface* rgba, const Rect& r, int scale) {
  // The loops also end at the file's own width and height, since the file may be smaller than the
  // table says.
  for (int y = r.y * scale; y < (r.y + r.h) * scale && y < rgba->h; ++y)
    for (int x = r.x * scale; x < (r.x + r.w) * scale && x < rgba->w; ++x) {
      // Rows are pitch bytes apart, which can be more than four times the width. In RGBA32 the
      // fourth byte of a pixel is its alpha on any byte order.
      auto* pixel = static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
      if (pixel[3] != 0) return true;
    }
  return false;
}

// Rectangles of one image that stray outside it, overlap, or show nothing at either resolution.
std::vector<std::string> layoutProblems(const std::string& image, Size size,
                                        const std::vector<Rect>& cells) {
  std::vector<std::string> problems;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (auto p = rectProblem(cells[i], size); !p.empty()) problems.push_back(p);
    // Starting after i compares each pair once and never a cell with itself.
    for (size_t j = i + 1; j < cells.size(); ++j)
      if (overlap(cells[i], cells[j]))
        problems.push_back(cells[i].name + " overlaps " + cells[j].name);
  }
  // Cells are given in points, so the "-hd" file is read at scale 2: a cell at x 10 with w 20
  // covers its pixels 20 to 59.
  for (auto [file, scale] : {std::pair{image, 1}, std::pair{hdName(image), 2}}) {
    SDL_Surface* loaded = engine::images().Load((kImages / file).string().c_str());
    SDL_Surface* rgba =
        loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    // Freed before the check because the converted copy stands on its own; SDL accepts null here,
    // so a failed load needs no branch.
    SDL_FreeSurface(loaded);
    if (!rgba) {
      problems.push_back(file + " unreadable");
      continue;
    }
    for (const Rect& cell : cells)
      if (!showsSomething(rgba, cell, scale))
        problems.push_back(cell.name + " is blank in " + file);
    SDL_FreeSurface(rgba);
  }
  return problems;
}

// Each problem on its own line, so one run lists all of them.
std::string join(const std::vector<std::string>& problems) {
  std::string out;
  for (const auto& p : problems) out += p + "\n";
  return out;
}

TEST(ImageAssets, EveryListedImageExistsInBothResolutionsAtItsSize) {
  auto table = imageTable();
  // An empty table would let the loop below pass without checking a single file.
  ASSERT_FALSE(table.empty());
  std::vector<std::string> problems;
  for (const auto& [name, size] : table) {
    for (auto [file, want] :
         {std::pair{name, size}, std::pair{hdName(name), Size{2 * size.w, 2 * size.h}}}) {
      auto got = pngSize(kImages / file);
      if (!got)
        problems.push_back(file + " missing or unreadable");
      else if (!(*got == want))
        problems.push_back(file + " is " + std::to_string(got->w) + "x" + std::to_string(got->h) +
                           ", wants " + std::to_string(want.w) + "x" + std::to_string(want.h));
    }
  }
  EXPECT_TRUE(problems.empty()) << join(problems);
}

// The opposite direction of the test above: a PNG in the folder without a row is reported, and so
// is a row whose source file does not exist.
TEST(ImageAssets, EveryCommittedImageAndSourceBelongsToTheTable) {
  auto table = imageTable();
  std::vector<std::string> problems;
  for (const auto& entry : fs::directory_iterator(kImages)) {
    std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".png") continue;
    bool hd = name.ends_with("-hd.png");
    // Both files of a pair answer to one row: "crate-hd.png" loses the seven characters of
    // "-hd.png" and is looked up as "crate.png".
    std::string standard = hd ? name.substr(0, name.size() - 7) + ".png" : name;
    if (!table.count(standard)) problems.push_back(name + " is not in art/images.txt");
  }
  for (const Row& row : readRows(kRoot / "art" / "images.txt"))
    if (row.size() != 4 || !fs::exists(kRoot / row[3]))
      problems.push_back("row of " + row[0] + " lacks its SVG source");
  EXPECT_TRUE(problems.empty()) << join(problems);
}

TEST(ImageAssets, SheetCellsLieInsideTheirSheetsApartAndDrawn) {
  auto table = imageTable();
  std::map<std::string, std::vector<Rect>> sheets;
  for (const Row& row : readRows(kRoot / "art" / "sheets.txt"))
    if (row.size() == 6) sheets[row[0]].push_back(rects({row}).front());
  // Looking up a sheet that has no rows creates an empty entry, so its absence shows as a count of
  // 0 instead of an exception.
  ASSERT_EQ(sheets["spr_ball_ani_face.png"].size(), 13u);
  ASSERT_EQ(sheets["spr_ani_smoke_trail.png"].size(), 5u);
  std::vector<std::string> problems;
  for (const auto& [sheet, cells] : sheets) {
    // A sheet without a table row has no size to check its cells against, so it is reported and
    // passed over.
    if (!table.count(sheet)) {
      problems.push_back(sheet + " is not in art/images.txt");
      continue;
    }
    auto found = layoutProblems(sheet, table[sheet], cells);
    problems.insert(problems.end(), found.begin(), found.end());
  }
  EXPECT_TRUE(problems.empty()) << join(problems);
}

TEST(ImageAssets, AtlasPiecesLieInsideTheAtlasApartDrawnAndUniquelyNamed) {
  auto table = imageTable();
  ASSERT_TRUE(table.count("level_art.png"));
  auto pieces = rects(readRows(kImages / "level_art.txt"));
  ASSERT_FALSE(pieces.empty());
  auto problems = layoutProblems("level_art.png", table["level_art.png"], pieces);
  // insert reports false in its second value when the name is already in the set, which catches
  // every repeat after the first.
  std::set<std::string> names;
  for (const Rect& piece : pieces)
    if (!names.insert(piece.name).second) problems.push_back(piece.name + " named twice");
  // These names must be among the pieces; an atlas list that drops or renames one fails here.
  for (const char* needed : {"teleport", "star_6", "ice_5", "crate", "spring_ani_1-3", "water",
                             "lava", "hot_floor", "hot_wall", "hot_block", "hot_platform"})
    if (!names.count(needed)) problems.push_back(std::string("no atlas piece ") + needed);
  EXPECT_TRUE(problems.empty()) << join(problems);
}

// The image names in a file: quoted in code, between tags in a level file.
std::vector<std::string> namedImages(const fs::path& file) {
  // A name must fill the whole space between its delimiters. A path with a slash does not match,
  // nor does a bare ".png" that code appends to a stem, since at least one character must come
  // before the dot.
  const std::regex literal(R"re([">]([A-Za-z0-9_.\-]+\.png)["<])re");
  std::ifstream in(file);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  std::vector<std::string> names;
  // The iterator refers to the text and the expression without copying them, so both have to be
  // named objects that outlive the loop.
  for (std::sregex_iterator m(text.begin(), text.end(), literal), end; m != end; ++m)
    names.push_back((*m)[1]);
  return names;
}

TEST(ImageAssets, EveryImageNamedInTheGameCodeOrALevelFileIsListed) {
  auto table = imageTable();
  std::vector<std::string> problems;
  for (const char* folder : {"app", "loader", "level", "ball", "console", "ui", "persistence",
                             "audio", "effects", "services", "assets"}) {
    // recursive_directory_iterator throws on a path that is not there, so an absent folder is
    // skipped.
    if (!fs::is_directory(kRoot / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(kRoot / folder)) {
      auto ext = entry.path().extension();
      if (ext != ".cpp" && ext != ".h" && ext != ".ptss") continue;
      for (const auto& name : namedImages(entry.path()))
        if (!table.count(name)) problems.push_back(entry.path().string() + " names " + name);
    }
  }
  EXPECT_TRUE(problems.empty()) << join(problems);
}

// The HUD's counters vanished on a system without DejaVu: the game now carries the fonts it
// draws in, each with its licence.
TEST(DisplayFont, BuiltAssetsCarryTheFontsWithTheirLicencesAndTheyOpen) {
  if (!ZUMBO_BUNDLE_FONTS) GTEST_SKIP() << "built to read the system's fonts";
  const fs::path fonts = fs::path(ZUMBO_BUILT_ASSETS) / "fonts";
  EXPECT_TRUE(fs::exists(fonts / "CherryBomb-OFL.txt"));
  EXPECT_TRUE(fs::exists(fonts / "DejaVu-LICENSE.txt"));
  ASSERT_EQ(TTF_Init(), 0);
  for (const char* file : {"CherryBomb-Regular.otf", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
    SCOPED_TRACE(file);
    TTF_Font* font = TTF_OpenFont((fonts / file).string().c_str(), 20);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    int w = 0, h = 0;
    EXPECT_EQ(TTF_SizeUTF8(font, "57% / 32\xC2\xB0", &w, &h), 0);
    EXPECT_GT(w, 40);
    TTF_CloseFont(font);
  }
  TTF_Quit();
}

}  // namespace
