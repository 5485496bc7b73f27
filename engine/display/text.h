#pragma once

#include <string>

#include "engine/display/display_object.h"
#include "engine/render/bitmap.h"
#include "engine/render/font_library.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

/// Text in a font. Without a box it is one line; with a box width it wraps inside the box,
/// lines aligned by `align`, from the box's top. Centred on its local origin until anchored.
class Text : public DisplayObject {
 public:
  Text(FontPtr font, std::string text, double boxWidth = 0, double boxHeight = 0,
       TextAlign align = TextAlign::Left);

  Color color{1, 1, 1, 1};

  const std::string& text() const { return m_text; }
  /// Replaces the text; an anchored text keeps its anchor at the same x.
  void setText(std::string text);
  /// Makes x the left edge, centre or right edge and y the vertical centre, from now on.
  void anchor(TextAlign edge);
  Bounds localBounds() const override;
  void draw(Canvas& canvas, const Affine& parent, float parentAlpha) const override;

 private:
  void render() const;
  void applyAnchor();

  FontPtr m_font;
  std::string m_text;
  double m_boxWidth;
  double m_boxHeight;
  TextAlign m_align;
  bool m_anchored = false;
  TextAlign m_anchor = TextAlign::Center;
  mutable BitmapPtr m_bitmap;
  mutable bool m_dirty = true;
};

}  // namespace engine
