/*
 * Arranges the PNG files of a resource directory in a grid and saves the drawn page as one image.
 * contactSheet() has the files measured and sorted, then placed, and only then creates an
 * offscreen engine, because the page height must be in the options before the engine exists. Each
 * Cell carries an image's name, size, scale and position from one step to the next, and drawing
 * asks the engine for the image by that name.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/runtime/engine.h"
#include "engine/system/directories.h"

namespace zumbo_tool {

namespace {

namespace fs = std::filesystem;

// Eight cells fit in a row: they start at 4, 254 and so on up to 1754, and 1754 + 246 is exactly
// 2000.
constexpr int kPageWidth = 2000;
constexpr int kCellWidth = 246;
constexpr int kMaxImage = 230;  // larger images are shown scaled down to this box
constexpr int kLabelHeight = 30;
constexpr int kGap = 4;
constexpr int kThinWidth = 40;

struct Cell {
  std::string name;  // in images/, as the game names images
  int width = 0;
  int height = 0;
  double scale = 1;
  int x = 0;
  int y = 0;
};

// Twins side by side: "ball.png" then "ball-hd.png".
bool twinOrder(const Cell& a, const Cell& b) {
  // Compares the name without its ending first, then the "-hd" flag, false before true. As plain
  // text "ball-hd.png" would come before "ball.png". Cutting four characters relies on
  // findImages() letting only ".png" names through.
  auto key = [](const std::string& n) {
    std::string stem = n.substr(0, n.size() - 4);
    bool hd = stem.ends_with("-hd");
    return std::make_pair(hd ? stem.substr(0, stem.size() - 3) : stem, hd);
  };
  return key(a.name) < key(b.name);
}

std::vector<Cell> findImages(const std::string& resources) {
  std::vector<Cell> cells;
  std::error_code ec;
  // With the error code, a directory that can't be opened gives an empty list instead of an
  // exception.
  for (const auto& entry : fs::directory_iterator(fs::path(resources) / "images", ec)) {
    if (entry.path().extension() != ".png") continue;
    Cell cell;
    cell.name = entry.path().filename().string();
    auto bitmap = engine::Bitmap::load(entry.path().string());
    if (!bitmap) continue;
    cell.width = bitmap->width();
    cell.height = bitmap->height();
    // Capped at 1, so small images are not enlarged. An image of 460 x 115 gets 230 / 460 = 0.5
    // and is shown as 230 x 57.5.
    cell.scale = std::min(1.0, double(kMaxImage) / std::max(cell.width, cell.height));
    cells.push_back(cell);
  }
  std::sort(cells.begin(), cells.end(), twinOrder);
  return cells;
}

// Rows left to right; returns the page height.
int layOut(std::vector<Cell>& cells) {
  int x = kGap, y = kGap, rowHeight = 0;
  for (Cell& cell : cells) {
    // Drops the fraction that drawCell() keeps, and ignores its minimum height of 1; the
    // difference is at most one pixel, which the gap takes up.
    int height = int(cell.height * cell.scale) + kLabelHeight;
    if (x + kCellWidth > kPageWidth) {
      x = kGap;
      y += rowHeight + kGap;
      rowHeight = 0;
    }
    cell.x = x;
    cell.y = y;
    x += kCellWidth + kGap;
    rowHeight = std::max(rowHeight, height);
  }
  return y + rowHeight + kGap;
}

void drawCell(engine::Display& display, const Cell& cell) {
  // Strips a few pixels wide (gradients stretched by the game) are widened to be seen.
  double w = cell.width < 4 ? kThinWidth : cell.width * cell.scale;
  double h = std::max(1.0, cell.height * cell.scale);
  auto back = display.newRect(nullptr, cell.x, cell.y, kCellWidth, h + kLabelHeight);
  back->fillColor = {0.42f, 0.48f, 0.56f, 1};
  auto image = display.newImage(nullptr, cell.name, w, h);
  // When no image can be made, the backing and the labels still mark its place on the page.
  if (image) {
    image->x = cell.x + kCellWidth / 2.0;
    image->y = cell.y + h / 2;
  }
  double centre = cell.x + kCellWidth / 2.0;
  std::string size = std::to_string(cell.width) + " x " + std::to_string(cell.height);
  display.newText(nullptr, cell.name, centre, cell.y + h + 9, engine::FontLibrary::kSystemBold, 10);
  display.newText(nullptr, size, centre, cell.y + h + 22, engine::FontLibrary::kSystem, 9);
}

}  // namespace

int contactSheet(const Args& args) {
  if (args.empty() || args[0].starts_with("--")) {
    std::fprintf(stderr, "usage: zumbo-tool contact-sheet OUT.png [--resources DIR]\n");
    return 2;
  }
  engine::EngineOptions options;
  options.audio = engine::AudioOutput::None;  // a review page is silent
  // Where the game finds them: --resources, ZUMBO_RESOURCES, else the built assets beside us.
  options.resourceDir = engine::chooseResources(args);
  std::vector<Cell> cells = findImages(options.resourceDir);
  if (cells.empty()) {
    std::fprintf(stderr, "no images in %s/images\n", options.resourceDir.c_str());
    return 1;
  }
  options.mode = engine::RenderMode::Offscreen;
  options.contentWidth = kPageWidth;
  // This also writes the positions into the cells, so it must run before they are drawn.
  options.contentHeight = layOut(cells);
  engine::Engine engine(options);
  engine.backgroundColor = {0.16f, 0.17f, 0.2f, 1};
  for (const Cell& cell : cells) drawCell(engine.display(), cell);
  if (!engine.screenshot(args[0])) {
    std::fprintf(stderr, "could not write %s\n", args[0].c_str());
    return 1;
  }
  std::printf("%zu images on %s\n", cells.size(), args[0].c_str());
  return 0;
}

}  // namespace zumbo_tool
