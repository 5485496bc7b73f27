#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/display/display_object.h"
#include "engine/render/bitmap.h"
#include "engine/render/font_library.h"

namespace engine {

class Display;
class Text;
struct AnchoredTextSpec;
std::shared_ptr<Text> newAnchoredText(Display& display, const AnchoredTextSpec& options);

/// Text in a font. Without a box it is one line; with a box width it wraps inside the box,
/// lines aligned by `align`, from the box's top. Centred on its local origin; a text anchored
/// by an edge is made by newAnchoredText (engine/text/anchored_text.h), the one way to anchor.
class Text : public DisplayObject {
 public:
  Text(FontPtr font, std::string text, double boxWidth = 0, double boxHeight = 0,
       TextAlign align = TextAlign::Left);

  Color color{1, 1, 1, 1};

  const std::string& text() const { return m_text; }
  /// Replaces the text; an anchored text keeps its anchor at the same x.
  void setText(std::string text);
  Bounds localBounds() const override;
  void draw(Canvas& canvas, const Affine& parent, float parentAlpha) const override;

 private:
  friend std::shared_ptr<Text> newAnchoredText(Display&, const AnchoredTextSpec&);

  /// Makes x the left edge, centre or right edge and y the vertical centre, from now on.
  void anchor(TextAlign edge);
  /// The rendered size, known without drawing (headless, nothing is drawn).
  TextPixels pixels() const;
  void render() const;
  void applyAnchor();
  /// Wrapped text renders at its box's width in pixels; one line at 0.
  int wrapPixels() const;

  FontPtr m_font;
  std::string m_text;
  double m_boxWidth;
  double m_boxHeight;
  TextAlign m_align;
  bool m_anchored = false;
  TextAlign m_anchor = TextAlign::Center;
  mutable BitmapPtr m_bitmap;
  mutable bool m_dirty = true;
  mutable std::optional<TextPixels> m_pixels;
};

}  // namespace engine
