#pragma once

#include "engine/display/display_object.h"
#include "engine/render/bitmap.h"

namespace engine {

/// A bitmap, or a region of one, shown at a size in points centred on its local origin.
class Image : public DisplayObject {
 public:
  Image(BitmapPtr bitmap, double width, double height);
  /// Shows the `source` pixels of the bitmap.
  Image(BitmapPtr bitmap, Bounds source, double width, double height);

  Color tint{1, 1, 1, 1};

  const BitmapPtr& bitmap() const { return m_bitmap; }
  Bounds localBounds() const override;
  void draw(Canvas& canvas, const Affine& parent, float parentAlpha) const override;

 private:
  BitmapPtr m_bitmap;
  Bounds m_source;
  double m_width;
  double m_height;
};

}  // namespace engine
