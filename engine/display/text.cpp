/*
 * Turns a string into a bitmap and draws it in its box or around its origin. Size and bitmap are
 * two separate caches, both filled on demand: bounds need only the measured size, while the bitmap
 * is made at the first draw. Changing the text makes both stale.
 */
#include "engine/display/text.h"

#include <SDL.h>

#include <cmath>

#include "engine/render/canvas.h"

namespace engine {

Text::Text(FontPtr font, std::string text, double boxWidth, double boxHeight, TextAlign align)
    : m_font(std::move(font)),
      m_text(std::move(text)),
      m_boxWidth(boxWidth),
      m_boxHeight(boxHeight),
      m_align(align) {}

void Text::setText(std::string text) {
  if (text == m_text) return;
  m_text = std::move(text);
  m_dirty = true;
  // The old size has to go before applyAnchor(), which reads the bounds and would otherwise anchor
  // by the previous text.
  m_pixels.reset();
  if (m_anchored) applyAnchor();
}

void Text::anchor(TextAlign edge) {
  m_anchored = true;
  m_anchor = edge;
  ReferencePoint point = edge == TextAlign::Left    ? ReferencePoint::CenterLeft
                         : edge == TextAlign::Right ? ReferencePoint::CenterRight
                                                    : ReferencePoint::Center;
  setReferencePoint(point);
}

// x and y stay as they are and only the pivot moves. When left-anchored text grows from 100 to 140
// points, xReference goes from -50 to -70 and the left edge stays at x.
void Text::applyAnchor() {
  Bounds b = localBounds();
  xReference = m_anchor == TextAlign::Left    ? b.xMin
               : m_anchor == TextAlign::Right ? b.xMax
                                              : (b.xMin + b.xMax) / 2;
  yReference = (b.yMin + b.yMax) / 2;
}

// A box 100 points wide at a pixel scale of 2 wraps at 200 pixels. The font is used unchecked when
// there is a box width, so callers test it first.
int Text::wrapPixels() const {
  return m_boxWidth > 0 ? static_cast<int>(std::lround(m_boxWidth * m_font->pixelScale())) : 0;
}

TextPixels Text::pixels() const {
  if (!m_pixels) {
    bool blank = !m_font || m_text.empty();
    m_pixels = blank ? TextPixels{} : m_font->face().measure(m_text, wrapPixels(), m_align);
  }
  return *m_pixels;
}

void Text::render() const {
  if (!m_dirty) return;
  // Cleared before the work, so that a failed render is not tried again on each draw, only after
  // the text changes.
  m_dirty = false;
  m_bitmap.reset();
  if (!m_font || m_text.empty()) return;
  // Rendered in white; the colour is applied as a tint when drawing.
  SDL_Surface* surface = m_font->face().render(m_text, wrapPixels(), m_align);
  if (!surface) return;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  if (rgba) m_bitmap = std::make_shared<Bitmap>(rgba, "text");
}

Bounds Text::localBounds() const {
  TextPixels size = pixels();
  double w = m_font ? size.width / m_font->pixelScale() : 0;
  double h = m_font ? size.height / m_font->pixelScale() : 0;
  // A box size replaces the measured one even when the text is larger than the box.
  if (m_boxWidth > 0) w = m_boxWidth;
  if (m_boxHeight > 0) h = m_boxHeight;
  return {-w / 2, -h / 2, w / 2, h / 2};
}

void Text::draw(Canvas& canvas, const Affine& parent, float parentAlpha) const {
  if (!isVisible) return;
  Bounds box = localBounds();
  render();
  if (!m_bitmap) return;
  // A bitmap exists only if there was a font, so none is checked for here. In a box from -100 to
  // 100, a bitmap 80 points wide starts at 20 when aligned right, -40 when centred and -100 when
  // left.
  double w = m_bitmap->width() / m_font->pixelScale();
  double h = m_bitmap->height() / m_font->pixelScale();
  // Within a box the rendered lines start at its top, placed by the alignment.
  double left = m_align == TextAlign::Right    ? box.xMax - w
                : m_align == TextAlign::Center ? (box.xMin + box.xMax - w) / 2
                                               : box.xMin;
  if (m_boxWidth <= 0) left = box.xMin;
  double top = m_boxHeight > 0 ? box.yMin : -h / 2;
  Bounds source{0, 0, static_cast<double>(m_bitmap->width()),
                static_cast<double>(m_bitmap->height())};
  canvas.drawBitmap(m_bitmap, source, {left, top, left + w, top + h}, parent * localTransform(),
                    parentAlpha * static_cast<float>(alpha), blendMode, color);
}

}  // namespace engine
