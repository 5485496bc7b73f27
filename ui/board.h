#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/time/stash.h"
#include "ui/button.h"
#include "ui/scene.h"

namespace zumbo {

class Game;

/// The parts of the common menu layout, each built into a screen's group in this order (later
/// ones above): the ad-free button, the board, the logo (on the stage, so it stands still while
/// the board slides), the top-right button and the title.
namespace board {

inline constexpr double kTopRightX = 414, kTopRightY = 34, kTopRightSize = 35;
inline constexpr double kTitleY = 55;

/// Only in the advertising edition: the ad-free button, which opens the store on every release
/// and drops out from under the board with a small bounce (its drop kept in `transitions`).
ButtonPtr addAdFreeButton(Game& game, engine::Group& group, engine::TransitionStash& transitions);
/// "menu_board.png", centred horizontally at y = 145.
std::shared_ptr<engine::Image> addBoard(Game& game, engine::Group& group);
/// "menu_logo_zumbo.png" on the stage, centred horizontally at y = 275; its owner removes it.
std::shared_ptr<engine::Image> addLogo(Game& game);
/// A button of 35 × 35 points at the board's top right corner.
ButtonPtr addTopRightButton(Game& game, engine::Group& group, ButtonOptions options);
/// The close button at the top right, working on every release.
ButtonPtr addCloseButton(Game& game, engine::Group& group, TouchHandler onRelease);
/// ": : :  TITLE  : : :" centred at (W / 2, 55), size 20, outlined and shadowed.
engine::GroupPtr addTitle(Game& game, engine::Group& group, const std::string& text);

}  // namespace board

/// A menu screen on the common layout. `buildBoard` puts up the ad-free button, the board and
/// the logo; the screen adds its top-right button and title; `destroy` removes the logo too.
class BoardScreen : public Screen {
 public:
  ButtonPtr noads;  ///< only in the advertising edition
  std::shared_ptr<engine::Image> board;
  std::shared_ptr<engine::Image> logo;
  ButtonPtr buttonClose;
  engine::GroupPtr title;

 protected:
  using Screen::Screen;

  /// The ad-free button (advertising edition only), the board and the logo.
  void buildBoard();
  /// The close button, answering a release by `onRelease` (the screen's `whileShown`).
  void addCloseButton(TouchHandler onRelease);
  /// The screen's title line.
  void addTitle(const std::string& text);
  void onDestroy() override;
};

}  // namespace zumbo
