#pragma once

#include <span>
#include <vector>

#include "game/game.h"
#include "game/levels.h"

namespace zumbo {

/// The background layers of a level: one group with one image per layer record, on the stage
/// behind the level group, back to front. The first layer moves with the world, the others
/// more slowly the smaller they are.
class BackgroundLayers {
 public:
  /// Builds one layer per record, in order; the first one stretched to the world's size plus
  /// 80 × 60 points when its `autoresize` is 1.
  void build(Game& game, std::span<const BackgroundLayer> records, double world_W, double world_H);
  /// Shows `bitmap` (the first layer's picture painted over, `width` × `height` points) on the
  /// first layer in place of its image; nothing without layers.
  void showOnFirstLayer(engine::BitmapPtr bitmap, double width, double height);
  /// Places the layers for a level group at (x, y).
  void move_backgrounds(double x, double y) const;
  /// Removes the layers from the last to the first, each image and then its group.
  void remove();

  /// The layer groups, back to front (`bg_groups`).
  std::vector<engine::GroupPtr> groups() const;

 private:
  struct Layer {
    engine::GroupPtr group;
    engine::DisplayObjectPtr image;
    double width = 0;
    double height = 0;
  };

  std::vector<Layer> m_layers;
  // The size the first layer is stretched to; the other layers move by their size against it.
  double m_stretchedWidth = 0;
  double m_stretchedHeight = 0;
};

}  // namespace zumbo
