/*
 * Walks a scene tree and collects shared pointers to the bitmaps of its images, which keeps the
 * weak entries in Display's cache alive.
 */
#include "engine/display/kept_pictures.h"

#include "engine/display/group.h"
#include "engine/display/image.h"

namespace engine {

void KeptPictures::keep(const DisplayObject& root) {
  if (const auto* image = dynamic_cast<const Image*>(&root); image && image->bitmap())
    m_bitmaps.insert(image->bitmap());
  if (const auto* group = dynamic_cast<const Group*>(&root))
    for (const auto& child : group->children()) keep(*child);
}

void KeptPictures::keep(const BitmapPtr& bitmap) {
  // A bitmap kept twice is stored once.
  if (bitmap) m_bitmaps.insert(bitmap);
}

}  // namespace engine
