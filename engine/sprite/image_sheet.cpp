/*
 * Builds an image sheet by pairing a loaded bitmap with the caller's frame descriptions. Loading
 * by name resolves the name to a file, then takes the same path as loading from a found file.
 * Cells reaching outside the image are traced but kept, so frame indices still match the caller's
 * list.
 */
#include "engine/sprite/image_sheet.h"

#include "engine/display/display.h"
#include "engine/system/print_debug.h"
#include "engine/system/warnings.h"

namespace engine {

namespace {

// Edges are inclusive: in an image 128 wide, x 96 with width 32 fits and x 97 does not. An empty
// cell counts as outside.
bool insideImage(const PixelRect& r, const Bitmap& bitmap) {
  return r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0 && r.x + r.width <= bitmap.width() &&
         r.y + r.height <= bitmap.height();
}

// Bad cells are drawn as they are (SDL clamps the texture coordinates); the trace says why a
// frame looks wrong. Trimmed and rotated cells are drawn as plain cells.
void traceOddFrames(const std::string& file, const std::vector<FrameDescription>& frames,
                    const Bitmap& bitmap) {
  for (const FrameDescription& f : frames) {
    if (!insideImage(f.textureRect, bitmap))
      print_debug::print_d("image sheet " + file + ": frame '" + f.name +
                           "' lies outside the image");
    if (f.spriteTrimmed || f.textureRotated)
      print_debug::print_d("image sheet " + file + ": frame '" + f.name +
                           "' is trimmed or rotated; drawn as a plain cell");
  }
}

}  // namespace

ImageSheet::ImageSheet(BitmapPtr bitmap, std::vector<FrameDescription> frames, double scale)
    : m_bitmap(std::move(bitmap)), m_frames(std::move(frames)), m_scale(scale) {}

std::shared_ptr<ImageSheet> ImageSheet::load(Display& display, const std::string& name,
                                             std::vector<FrameDescription> frames) {
  auto found = display.assets().image(name);
  if (!found) {
    warnings::warn("image sheet " + name + ": no image file");
    return nullptr;
  }
  return load(display, *found, std::move(frames));
}

std::shared_ptr<ImageSheet> ImageSheet::load(Display& display, const FoundAsset& file,
                                             std::vector<FrameDescription> frames) {
  // Checked before the bitmap is loaded, so a sheet without frames costs no image load.
  if (frames.empty()) {
    print_debug::print_d("image sheet " + file.file + ": no frames");
    return nullptr;
  }
  BitmapPtr bitmap = display.loadBitmap(file);
  if (!bitmap) return nullptr;  // loadBitmap has traced it
  // Must come before the return, which moves both the frames and the bitmap away.
  traceOddFrames(file.file, frames, *bitmap);
  return std::make_shared<ImageSheet>(std::move(bitmap), std::move(frames), file.scale);
}

// The pointer leads into the sheet's own list, so it is good only while the sheet lives. A
// SetFrame's default index of -1 gives null here.
const FrameDescription* ImageSheet::frame(int index) const {
  if (index < 0 || index >= frameCount()) return nullptr;
  return &m_frames[static_cast<std::size_t>(index)];
}

}  // namespace engine
