#pragma once

#include <memory>
#include <vector>

#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/input/input.h"

namespace zumbo {

class Game;

/// The slowly turning picture behind every menu screen, with a translucent band across the
/// middle, black masks around the content area and the "loading" sign whose caption the level
/// load steps through. At most one exists at a time: the shell keeps it.
class MenuBackground {
 public:
  /// Degrees the picture turns each frame, clockwise (9 a second at 30 frames).
  static constexpr double kTurnPerFrame = 0.3;

  /// Builds the background on the stage and starts turning it.
  explicit MenuBackground(Game& game);
  /// Destroys what is left.
  ~MenuBackground();
  MenuBackground(const MenuBackground&) = delete;
  MenuBackground& operator=(const MenuBackground&) = delete;

  /// Shows the caption of loading stage 1 to 4 in place of the one shown; any other stage
  /// leaves none.
  void setLoadingText(int stage);
  /// Shows or hides the "loading" image; the caption stays as it is.
  void showLoading();
  void hideLoading();
  /// Stops the turning and removes every part; again does nothing.
  void destroy();

  engine::GroupPtr group;
  std::shared_ptr<engine::Image> bg_image;
  std::shared_ptr<engine::Image> bg_overlay;
  std::shared_ptr<engine::Image> loadingImage;
  std::shared_ptr<engine::RectShape> topPlatform;
  std::shared_ptr<engine::RectShape> bottomPlatform;
  std::shared_ptr<engine::RectShape> rightPlatform;
  std::shared_ptr<engine::RectShape> leftPlatform;
  std::shared_ptr<engine::Image> loadingImage_text;

 private:
  void makeMasks();

  Game& m_game;
  engine::ListenerId m_frameListener = 0;
  bool m_destroyed = false;
};

/// The picture, the band, the "loading" sign and its last caption in the places the menu
/// background puts them, into `parent`: the splash of start-up, so that the change from it to
/// the background shows no seam. Returns the four images, back to front.
std::vector<std::shared_ptr<engine::Image>> showSplash(Game& game, engine::Group* parent);

}  // namespace zumbo
