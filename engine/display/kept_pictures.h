#pragma once

#include <set>

#include "engine/display/display_object.h"
#include "engine/render/bitmap.h"

namespace engine {

/// Holds on to the pictures a screen showed, so that the next time it is built they are found
/// decoded (and their textures made) rather than read again: an image's bitmap is otherwise
/// let go with the last image that shows it.
class KeptPictures {
 public:
  /// Keeps the bitmap of every image in `root` and beneath it.
  void keep(const DisplayObject& root);
  void keep(const BitmapPtr& bitmap);
  std::size_t size() const { return m_bitmaps.size(); }

 private:
  std::set<BitmapPtr> m_bitmaps;
};

}  // namespace engine
