/*
 * Builds the hub menu: three wide buttons in the middle, two link icons at the left and the
 * version in the bottom-right corner. A wide button hands its code to the callback given at
 * construction, which decides what comes next. A link opens its page through the engine's system
 * object and sends the callback nothing.
 */
#include "ui/main_menu.h"

#include "game/game.h"
#include "engine/text/anchored_text.h"
#include "game/display_text.h"

namespace zumbo {

namespace {

constexpr double kFirstRowY = 110, kRowStep = 45;
constexpr double kLinkX = 22, kLinkSize = 36;

}  // namespace

std::shared_ptr<MainMenu> MainMenu::create(Game& game, ScreenCallback callback) {
  return Screen::make<MainMenu>(game, std::move(callback));
}

MainMenu::MainMenu(Game& game, ScreenCallback callback)
    : BoardScreen(game, "main_menu"), m_callback(std::move(callback)) {}

void MainMenu::build() {
  buildBoard();
  facebook = addLink("facebook-icon.png", kFacebookPage, kFirstRowY);
  twitter = addLink("twitter-icon.png", kTwitterPage, kFirstRowY + kRowStep);
  addTitle("MAIN MENU");
  play = addWideButton("PLAY", kPlay, kFirstRowY);
  credits = addWideButton("CREDITS", kCredits, kFirstRowY + kRowStep);
  // The rows stand at y = 110, 155 and 200; the two link icons share the first two with PLAY and
  // CREDITS.
  options = addWideButton("OPTIONS", kOptions, kFirstRowY + 2 * kRowStep);
  addVersion();
}

ButtonPtr MainMenu::addLink(const char* image, const char* page, double y) {
  auto o = imageButton(image, image, kLinkSize, kLinkSize);
  o.x = kLinkX;
  o.y = y;
  // The handler keeps the bare pointer, not a copy of the text, so the page must outlive the
  // button. The class's constants do.
  o.onRelease =
      whileShown(*this, [page](MainMenu& menu) { menu.m_game.engine.system().openURL(page); });
  return newButton(m_game, m_group.get(), std::move(o));
}

ButtonPtr MainMenu::addWideButton(const char* caption, int code, double y) {
  auto o = imageButton("menu_button_1-1.png", "menu_button_1-2.png", 294, 35);
  o.text = caption;
  o.font = kDisplayFont;
  o.size = 20;
  o.x = m_game.W / 2;
  o.y = y;
  o.onRelease = whileShown(*this, [code](MainMenu& menu) { menu.m_callback(code); });
  return newButton(m_game, m_group.get(), std::move(o));
}

void MainMenu::addVersion() {
  // Its bottom-right corner 2 points in from the right edge, on the bottom edge.
  version = engine::newAnchoredText(m_game.engine.display(), {.text = m_game.app_version,
                                                              .x = m_game.W - 2,
                                                              .size = 7,
                                                              .align = engine::TextAlign::Right,
                                                              .parent = m_group.get()});
  // The height is known only once the text exists, so y is set afterwards. It is the middle of the
  // text: a height of 8 puts it 4 points above the bottom edge.
  version->y = m_game.H - version->height() / 2;
}

}  // namespace zumbo
