#pragma once

#include <memory>

#include "ui/board.h"

namespace zumbo {

/// The hub of the menus (scene "main_menu"): "PLAY", "CREDITS" and "OPTIONS", the links to the
/// game's pages on two social networks and the version of the game.
class MainMenu : public BoardScreen {
 public:
  /// What the main menu sends; the back key on it asks to exit.
  enum Code : int { kPlay = 1, kCredits = 2, kOptions = 3, kExit = 5 };

  /// The game's pages, opened in the browser by the social-network buttons. Only web pages: a
  /// desktop has no network's application to open another kind of link (Google+, closed in
  /// 2019, has no button any more).
  static constexpr const char* kFacebookPage = "https://www.facebook.com/zumbogame";
  static constexpr const char* kTwitterPage = "https://twitter.com/zumbogame";

  /// Builds the main menu; the caller slides it in.
  static std::shared_ptr<MainMenu> create(Game& game, ScreenCallback callback);
  /// Use `create`.
  MainMenu(Game& game, ScreenCallback callback);

  ButtonPtr facebook, twitter;
  ButtonPtr play, credits, options;
  std::shared_ptr<engine::Text> version;

 private:
  void build() override;
  ButtonPtr addLink(const char* image, const char* page, double y);
  ButtonPtr addWideButton(const char* caption, int code, double y);
  void addVersion();

  ScreenCallback m_callback;
};

}  // namespace zumbo
