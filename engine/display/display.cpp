/*
 * Builds scene objects and puts them in the given parent or on the stage, and hands out the
 * bitmaps that images show. An image name goes through the asset lookup to a path, and the path to
 * a cache of weak pointers, so a picture is shared while something holds it and read again once
 * nothing does. Whether a new bitmap is decoded ahead, when drawn or at once depends on the mode
 * at the time it is loaded.
 */
#include "engine/display/display.h"

#include "engine/system/print_debug.h"
#include "engine/system/warnings.h"

namespace engine {

// The lookup is kept by reference, so it has to outlive this object.
Display::Display(GroupPtr stage, const AssetLookup& assets, std::function<double()> textPixelScale)
    : m_stage(std::move(stage)),
      m_assets(assets),
      m_fonts(std::move(textPixelScale), assets.resources().memo()) {}

Display::~Display() = default;

// A second call keeps the decoder already running, along with the pictures it still has to do.
void Display::decodeImagesAhead() {
  if (!m_decoder) m_decoder = std::make_unique<PictureDecoder>();
}

bool Display::picturesPending() const {
  return m_decoder && m_decoder->busy();
}

// Without a decoder nothing can be pending, so this returns true without waiting.
bool Display::waitForPictures(int ms) {
  return !m_decoder || m_decoder->waitUntilIdle(ms);
}

GroupPtr Display::newGroup(Group* parent) {
  auto group = std::make_shared<Group>();
  into(parent).insert(group);
  return group;
}

BitmapPtr Display::loadBitmap(const std::string& name) {
  auto found = m_assets.image(name);
  if (!found) {
    warnings::warn("image file missing: " + name + " in " + m_assets.resources().root());
    return nullptr;
  }
  return loadBitmap(*found);
}

BitmapPtr Display::loadBitmap(const FoundAsset& file) {
  // Refused before the cache is touched, so such a name leaves no entry in m_bitmaps.
  if (!isSafeRelativePath(file.file)) {
    print_debug::print_d("refused an image that leaves the resource directory: " + file.file);
    return nullptr;
  }
  std::string path = m_assets.path(file);
  // A path not seen before gets an empty entry here, and lock() gives null for it just as for a
  // bitmap that has died. Both are loaded anew, and a path that failed is tried again at the next
  // request.
  auto bitmap = m_bitmaps[path].lock();
  if (!bitmap) bitmap = loadAnew(path);
  // Called for a bitmap found in the cache too, not just for a fresh load.
  if (bitmap && m_onLoaded) m_onLoaded(bitmap);
  return bitmap;
}

BitmapPtr Display::loadAnew(const std::string& path) {
  ResourceMemo* memo = m_assets.resources().memo();
  // Decoding when drawn wins over the decoder when both are set.
  auto bitmap = m_decoder && !m_decodeWhenDrawn ? Bitmap::loadAhead(path, *m_decoder, memo)
                                                : Bitmap::load(path, m_decodeWhenDrawn, memo);
  if (bitmap) m_bitmaps[path] = bitmap;
  return bitmap;
}

std::shared_ptr<Image> Display::newImage(Group* parent, const std::string& name, double width,
                                         double height) {
  auto bitmap = loadBitmap(name);
  if (!bitmap) return nullptr;
  auto image = std::make_shared<Image>(bitmap, width, height);
  into(parent).insert(image);
  return image;
}

std::shared_ptr<RectShape> Display::newRect(Group* parent, double left, double top, double width,
                                            double height) {
  auto rect = std::make_shared<RectShape>(width, height);
  // The shape is centred on its origin, so the corner is moved by half the size: left 10 and width
  // 40 give x = 30.
  rect->x = left + width / 2;
  rect->y = top + height / 2;
  into(parent).insert(rect);
  return rect;
}

std::shared_ptr<Circle> Display::newCircle(Group* parent, double x, double y, double radius) {
  auto circle = std::make_shared<Circle>(radius);
  circle->x = x;
  circle->y = y;
  into(parent).insert(circle);
  return circle;
}

std::shared_ptr<Line> Display::newLine(Group* parent, Point first, Point second) {
  auto line = std::make_shared<Line>(first, second);
  into(parent).insert(line);
  return line;
}

std::shared_ptr<Text> Display::newText(Group* parent, const std::string& text, double x, double y,
                                       const std::string& font, double size) {
  // With a 0 by 0 box the text is not wrapped and its bounds are its measured size, centred on (x,
  // y).
  return newText(parent, text, x, y, 0, 0, font, size, TextAlign::Left);
}

std::shared_ptr<Text> Display::newText(Group* parent, const std::string& text, double x, double y,
                                       double boxWidth, double boxHeight, const std::string& font,
                                       double size, TextAlign align) {
  auto object = std::make_shared<Text>(m_fonts.open(font, size), text, boxWidth, boxHeight, align);
  object->x = x;
  object->y = y;
  into(parent).insert(object);
  return object;
}

}  // namespace engine
