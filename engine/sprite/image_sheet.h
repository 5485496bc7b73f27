#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_lookup.h"
#include "engine/display/geometry.h"
#include "engine/render/bitmap.h"

namespace engine {

class Display;

/// A rectangle in a sheet's pixels: top-left corner and size.
struct PixelRect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

/// One cell of a sheet image, as sheet-packing tools describe it.
struct FrameDescription {
  std::string name;
  PixelRect textureRect;      ///< where the cell lies in the image
  PixelRect spriteColorRect;  ///< the visible part of the cell
  double sourceWidth = 0;     ///< the frame's full size before trimming
  double sourceHeight = 0;
  bool spriteTrimmed = false;
  bool textureRotated = false;
};

/// An image file with the description of its frames.
class ImageSheet {
 public:
  /// `scale` is what the sheet's pixel sizes are multiplied by to show at standard size.
  ImageSheet(BitmapPtr bitmap, std::vector<FrameDescription> frames, double scale = 1);
  ImageSheet(const ImageSheet&) = delete;
  ImageSheet& operator=(const ImageSheet&) = delete;

  /// Loads the image the lookup finds for `name` ("spr_ball_ani_face": its "-hd" twin on a
  /// dense screen, whose frames the caller gives); null and a trace when the file is missing or
  /// no frame is given. Frames reaching outside the image are kept, with a trace.
  static std::shared_ptr<ImageSheet> load(Display& display, const std::string& name,
                                          std::vector<FrameDescription> frames);
  /// The same from exactly that file, as found before.
  static std::shared_ptr<ImageSheet> load(Display& display, const FoundAsset& file,
                                          std::vector<FrameDescription> frames);

  /// The pixels; null once released.
  const BitmapPtr& bitmap() const { return m_bitmap; }
  const std::vector<FrameDescription>& frames() const { return m_frames; }
  /// What the frames' pixel sizes are multiplied by to show at standard size: 0.5 for a sheet
  /// from an "-hd" twin.
  double scale() const { return m_scale; }
  int frameCount() const { return static_cast<int>(m_frames.size()); }
  /// Frame `index` (0-based), or null when out of range.
  const FrameDescription* frame(int index) const;

  /// Lets go of the pixels; sprites still showing this sheet draw nothing from then on.
  void release() { m_bitmap.reset(); }
  bool isReleased() const { return !m_bitmap; }

 private:
  BitmapPtr m_bitmap;
  std::vector<FrameDescription> m_frames;
  double m_scale;
};

using ImageSheetPtr = std::shared_ptr<ImageSheet>;

/// The box of `rect` as bitmap source bounds.
inline Bounds sourceBounds(const PixelRect& rect) {
  return {rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
}

}  // namespace engine
