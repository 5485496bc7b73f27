/*
 * Builds a level's background layers and shifts them along with the level group. `build` fixes the
 * stretched size that `move_backgrounds` later divides by, and appends to the layers it finds, so
 * `remove` has to come before another `build`.
 */
#include "level/background_layers.h"

#include "game/images.h"

namespace zumbo {

namespace {

constexpr double kStretchWidth = 80;
constexpr double kStretchHeight = 60;

}  // namespace

void BackgroundLayers::build(Game& game, std::span<const BackgroundLayer> records, double world_W,
                             double world_H) {
  m_stretchedWidth = world_W + kStretchWidth;
  m_stretchedHeight = world_H + kStretchHeight;
  for (const BackgroundLayer& record : records) {
    Layer layer{game.engine.display().newGroup(), nullptr, record.width, record.height};
    auto image = newImage(game, layer.group.get(), record.image, record.width, record.height);
    if (image) {
      image->setReferencePoint(engine::ReferencePoint::TopLeft);
      image->x = 0;
      image->y = 0;
      if (record.alpha) image->alpha = *record.alpha;
      // True only for the first record, since the layer is pushed at the end of the loop body.
      bool first = m_layers.empty();
      if (first && record.autoresize == 1 && record.width > 0 && record.height > 0) {
        image->xScale = m_stretchedWidth / record.width;
        image->yScale = m_stretchedHeight / record.height;
      }
      layer.image = image;
    }
    // Kept even without an image, so that layer indices still match the records.
    m_layers.push_back(std::move(layer));
  }
}

void BackgroundLayers::showOnFirstLayer(engine::BitmapPtr bitmap, double width, double height) {
  if (m_layers.empty()) return;
  Layer& first = m_layers.front();
  auto image = std::make_shared<engine::Image>(std::move(bitmap), width, height);
  image->setReferencePoint(engine::ReferencePoint::TopLeft);
  image->x = 0;
  image->y = 0;
  // The old image leaves before the new one is inserted, so the group holds a single picture.
  if (first.image) first.image->removeSelf();
  first.group->insert(image);
  first.image = image;
}

void BackgroundLayers::move_backgrounds(double x, double y) const {
  for (std::size_t i = 0; i < m_layers.size(); ++i) {
    engine::Group& group = *m_layers[i].group;
    if (i == 0) {
      group.x = x;
      group.y = y;
    } else {
      // Movement shrinks with the layer's size: at a stretched width of 1280, a layer 640 wide
      // moves -50 when the level group is at -100.
      group.x = x * m_layers[i].width / m_stretchedWidth;
      group.y = y * m_layers[i].height / m_stretchedHeight;
    }
  }
}

void BackgroundLayers::remove() {
  // Reverse order of building, and each image goes before the group that holds it.
  for (auto it = m_layers.rbegin(); it != m_layers.rend(); ++it) {
    if (it->image) it->image->removeSelf();
    it->group->removeSelf();
  }
  m_layers.clear();
}

std::vector<engine::GroupPtr> BackgroundLayers::groups() const {
  std::vector<engine::GroupPtr> groups;
  for (const Layer& layer : m_layers) groups.push_back(layer.group);
  return groups;
}

}  // namespace zumbo
