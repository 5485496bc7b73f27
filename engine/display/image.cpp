/*
 * Maps a rectangle of bitmap pixels onto a box in points centred on the local origin, and passes
 * it to the canvas with the combined transform, opacity and tint.
 */
#include "engine/display/image.h"

#include "engine/render/canvas.h"

namespace engine {

// Takes the whole bitmap as source; its size is read here, so it must not be null.
Image::Image(BitmapPtr bitmap, double width, double height)
    : Image(
          bitmap,
          Bounds{0, 0, static_cast<double>(bitmap->width()), static_cast<double>(bitmap->height())},
          width, height) {}

Image::Image(BitmapPtr bitmap, Bounds source, double width, double height)
    : m_bitmap(std::move(bitmap)), m_source(source), m_width(width), m_height(height) {}

Bounds Image::localBounds() const {
  return {-m_width / 2, -m_height / 2, m_width / 2, m_height / 2};
}

void Image::draw(Canvas& canvas, const Affine& parent, float parentAlpha) const {
  if (!isVisible) return;
  canvas.drawBitmap(m_bitmap, m_source, localBounds(), parent * localTransform(),
                    parentAlpha * static_cast<float>(alpha), blendMode, tint);
}

}  // namespace engine
