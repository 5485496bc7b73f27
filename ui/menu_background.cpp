/*
 * Draws the turning picture behind the menus, and the same images standing still for the start-up
 * splash. Both take their images from the same placing helpers, which keeps the two in line. The
 * background puts its parts into one group from back to front, and a frame listener turns the
 * picture until destroy removes both the listener and the group.
 */
#include "ui/menu_background.h"

#include <string>

#include "game/game.h"
#include "game/images.h"

namespace zumbo {

namespace {

constexpr double kMaskDepth = 400;
constexpr const char* kLoadingCaptions[] = {
    "menu_loading-ani_1-1.png",
    "menu_loading-ani_1-2.png",
    "menu_loading-ani_1-3.png",
    "menu_loading-ani_1-4.png",
};

std::shared_ptr<engine::Image> picture(Game& game, engine::Group* parent) {
  auto image = newImage(game, parent, "menu_ani-bg.png", 800, 800);
  if (image) image->x = game.W / 2, image->y = game.H - 45;
  return image;
}

std::shared_ptr<engine::Image> band(Game& game, engine::Group* parent) {
  // The extra 100 points of width carry the band 50 points past each side of the content area.
  auto image = newImage(game, parent, "menu_transparent-bg_1.png", game.W + 100, 380);
  if (image) image->x = game.W / 2, image->y = game.H / 2;
  return image;
}

std::shared_ptr<engine::Image> centred(Game& game, engine::Group* parent, const char* name,
                                       double width, double height) {
  auto image = newImage(game, parent, name, width, height);
  if (image) image->x = game.W / 2, image->y = game.H / 2;
  return image;
}

std::shared_ptr<engine::Image> loadingSign(Game& game, engine::Group* parent) {
  return centred(game, parent, "menu_loading.png", 137, 37);
}

std::shared_ptr<engine::Image> loadingCaption(Game& game, engine::Group* parent, int stage) {
  // The stage must be 1 to 4, since it indexes the array directly. setLoadingText checks it first
  // and showSplash passes 4.
  return centred(game, parent, kLoadingCaptions[stage - 1], 91, 21);
}

}  // namespace

std::vector<std::shared_ptr<engine::Image>> showSplash(Game& game, engine::Group* parent) {
  return {picture(game, parent), band(game, parent), loadingSign(game, parent),
          loadingCaption(game, parent, 4)};
}

MenuBackground::MenuBackground(Game& game) : group(game.engine.display().newGroup()), m_game(game) {
  bg_image = picture(game, group.get());
  bg_overlay = band(game, group.get());
  loadingImage = loadingSign(game, group.get());
  if (loadingImage) loadingImage->isVisible = false;
  makeMasks();
  // The listener holds the picture weakly, so it neither keeps it alive nor turns it once it is
  // gone.
  std::weak_ptr<engine::Image> image = bg_image;
  m_frameListener = game.engine.frameListeners().add([image](const engine::FrameEvent&) {
    if (auto turning = image.lock()) turning->rotation += kTurnPerFrame;
  });
}

MenuBackground::~MenuBackground() {
  destroy();
}

void MenuBackground::makeMasks() {
  auto& display = m_game.engine.display();
  double w = m_game.W, h = m_game.H, d = kMaskDepth;
  auto mask = [&](double left, double top, double width, double height) {
    auto rect = display.newRect(group.get(), left, top, width, height);
    rect->fillColor = {0, 0, 0, 1};
    return rect;
  };
  // The masks come after the picture and so cover what sticks out of the content area. The top and
  // bottom ones run 400 points past both sides and fill the corners, so the side masks need only
  // the height of the content.
  topPlatform = mask(-d, -d, w + 2 * d, d);
  bottomPlatform = mask(-d, h, w + 2 * d, d);
  rightPlatform = mask(w, 0, d, h);
  leftPlatform = mask(-d, 0, d, h);
}

void MenuBackground::setLoadingText(int stage) {
  // A late call after destroy must not add a caption to the removed group.
  if (m_destroyed) return;
  if (loadingImage_text) loadingImage_text->removeSelf();
  loadingImage_text.reset();
  // The old caption is already gone here, so a stage such as 0 simply clears it.
  if (stage < 1 || stage > 4) return;
  loadingImage_text = loadingCaption(m_game, group.get(), stage);
}

void MenuBackground::showLoading() {
  if (loadingImage) loadingImage->isVisible = true;
}

void MenuBackground::hideLoading() {
  if (loadingImage) loadingImage->isVisible = false;
}

void MenuBackground::destroy() {
  if (m_destroyed) return;
  // destroy can be called by hand and runs again from the destructor; the flag lets the removal
  // happen once.
  m_destroyed = true;
  m_game.engine.frameListeners().remove(m_frameListener);
  group->removeSelf();
}

}  // namespace zumbo
