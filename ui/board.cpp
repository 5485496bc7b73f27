/*
 * Builds the shared parts of a menu screen and ties them to the screen's life. The free functions
 * make one part each and return it; the BoardScreen methods call them with the screen's own group
 * and keep the results in its fields. Parts inserted later lie above earlier ones, so buildBoard
 * has to run before the close button and the title are added. The logo goes on the stage instead
 * of into the group, which is why onDestroy removes it separately.
 */
#include "ui/board.h"

#include "game/game.h"
#include "services/buy_game.h"
#include "game/display_text.h"
#include "game/images.h"

namespace zumbo::board {

namespace {

constexpr double kAdFreeX = 360, kAdFreeStartY = 197, kAdFreeDropY = 277, kAdFreeRestY = 272;
constexpr double kAdFreeDropMs = 1500, kAdFreeBounceMs = 100;

}  // namespace

// Gives null when ads are off, so callers must allow for a missing button. The button starts at y
// = 197, slides to 277 in 1500 ms and settles back to 272 in the next 100 ms.
ButtonPtr addAdFreeButton(Game& game, engine::Group& group, engine::TransitionStash& transitions) {
  if (!game.flags.showAds) return nullptr;
  auto options = imageButton("menu_ico_ads-free_1-1.png", "menu_ico_ads-free_1-2.png", 78, 33);
  options.multiClick = true;
  options.x = kAdFreeX;
  options.y = kAdFreeStartY;
  options.onRelease = [&game](const engine::TouchEvent&) {
    buy_game(game);
    return true;
  };
  auto button = newButton(game, &group, std::move(options));
  auto& tweens = game.engine.transitions();
  transitions.store("noads_drop", tweens.to(button, {.time = kAdFreeDropMs, .y = kAdFreeDropY}));
  // The bounce waits for the drop to end and starts from where the drop left the button.
  transitions.store(
      "noads_bounce",
      tweens.to(button, {.time = kAdFreeBounceMs, .delay = kAdFreeDropMs, .y = kAdFreeRestY}));
  return button;
}

std::shared_ptr<engine::Image> addBoard(Game& game, engine::Group& group) {
  auto image = newImage(game, &group, "menu_board.png", 363, 236);
  if (image) image->x = game.W / 2, image->y = 145;
  return image;
}

std::shared_ptr<engine::Image> addLogo(Game& game) {
  auto image = newImage(game, nullptr, "menu_logo_zumbo.png", 247, 82);
  if (image) image->x = game.W / 2, image->y = 275;
  return image;
}

ButtonPtr addTopRightButton(Game& game, engine::Group& group, ButtonOptions options) {
  // Replaces any position the caller has put in the options.
  options.x = kTopRightX;
  options.y = kTopRightY;
  return newButton(game, &group, std::move(options));
}

ButtonPtr addCloseButton(Game& game, engine::Group& group, TouchHandler onRelease) {
  auto options = imageButton("menu_ico-top_close_1-1.png", "menu_ico-top_close_1-2.png",
                             kTopRightSize, kTopRightSize);
  // Without this the first release would remove the touch listener, and the button would go dead
  // if its screen stayed up.
  options.multiClick = true;
  options.onRelease = std::move(onRelease);
  return addTopRightButton(game, group, std::move(options));
}

engine::GroupPtr addTitle(Game& game, engine::Group& group, const std::string& text) {
  auto title = displayText(game.engine.display(), ": : :  " + text + "  : : :", game.W / 2, kTitleY,
                           20, true, true);
  group.insert(title);
  return title;
}

}  // namespace zumbo::board

namespace zumbo {

void BoardScreen::buildBoard() {
  noads = board::addAdFreeButton(m_game, *m_group, m_transitions);
  board = board::addBoard(m_game, *m_group);
  logo = board::addLogo(m_game);
}

void BoardScreen::addCloseButton(TouchHandler onRelease) {
  buttonClose = board::addCloseButton(m_game, *m_group, std::move(onRelease));
}

void BoardScreen::addTitle(const std::string& text) {
  title = board::addTitle(m_game, *m_group, text);
}

void BoardScreen::onDestroy() {
  if (logo) logo->removeSelf();
}

}  // namespace zumbo
