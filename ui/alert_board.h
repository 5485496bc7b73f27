#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/group.h"
#include "engine/input/events.h"
#include "engine/system/listener_list.h"
#include "engine/system/system_services.h"
#include "ui/button.h"
#include "ui/focus_ring.h"

namespace zumbo {

class Game;

/// Where the alert's parts lie on the content: the board, its title, message and buttons.
struct AlertLayout {
  double boardWidth = 0, boardHeight = 0;
  double titleY = 0, messageY = 0;
  double buttonWidth = 0, buttonHeight = 0;
  std::vector<engine::Point> buttons;  ///< each button's centre
};

/// Lays an alert out to fit the content of `contentWidth` × `contentHeight`: the board as wide
/// as its text needs (within the screen), the buttons side by side when their captions fit, else
/// one under the other. `captionWidths` are the captions' widths, `messageHeight` that of the
/// wrapped message, in points.
AlertLayout layOutAlert(double contentWidth, double contentHeight, double titleWidth,
                        double messageHeight, const std::vector<double>& captionWidths);

/// The game's own alerts: each alert the game raises is shown as a board in the game's style
/// over a dimmed screen, with its title, message and buttons, one at a time, oldest first. It
/// takes every touch and key while it stands: its buttons by finger or mouse, the arrows, Tab,
/// the D-pad and Return, Space or A as on a screen; Escape or B give the last button (No,
/// OK, Later). An alert answered some other way (a replay) simply goes. Each board shown is
/// logged as an `alert_board` event with its title and its buttons' boxes.
class AlertBoards : public std::enable_shared_from_this<AlertBoards> {
  struct Token {};

 public:
  static constexpr double kMessageWidth = 300;
  static constexpr double kTitleSize = 20;
  static constexpr double kMessageSize = 14;
  static constexpr double kCaptionSize = 15;

  /// The game's alert boards from now on; their frame listener and buttons reach them through
  /// their weak handle.
  static std::shared_ptr<AlertBoards> create(Game& game);
  /// Use `create`.
  AlertBoards(Token, Game& game);
  ~AlertBoards();
  AlertBoards(const AlertBoards&) = delete;
  AlertBoards& operator=(const AlertBoards&) = delete;

  /// A key while an alert stands; true when one stands (it takes every key going down).
  bool onKey(const engine::KeyEvent& event);
  /// The board on show, or null.
  const engine::GroupPtr& board() const { return m_board; }
  /// The buttons of the board on show, first to last.
  const std::vector<ButtonPtr>& buttons() const { return m_buttons; }

 private:
  void onFrame();
  void show(const engine::PendingAlert& alert);
  void close();
  void answer(int button);
  void addText(const engine::PendingAlert& alert, const AlertLayout& layout,
               engine::GroupPtr title, engine::GroupPtr message);
  void addButtons(const engine::PendingAlert& alert, const AlertLayout& layout);
  void logBoard(const engine::PendingAlert& alert);

  Game& m_game;
  std::shared_ptr<FocusRing> m_focus;
  engine::GroupPtr m_board;
  std::vector<ButtonPtr> m_buttons;
  int m_shownId = 0;
  engine::ListenerId m_frameListener = 0;
};

}  // namespace zumbo
