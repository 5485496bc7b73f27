#pragma once

#include <memory>
#include <vector>

#include "engine/display/group.h"
#include "engine/display/shapes.h"
#include "engine/input/events.h"
#include "engine/system/listener_list.h"
#include "ui/button.h"

namespace zumbo {

class Game;

/// The keyboard's and the controller's way through a screen: the arrows or the D-pad move a
/// focus to the nearest button that way, Tab (Shift+Tab) to the next (previous) one, Return,
/// Space or A press the focused button as a finger's tap does. A screen's main button (the one
/// marked so, else its largest) takes the focus first; pressed before any focus is shown, it is pressed at once,
/// so Return starts the game from the main menu and closes the story. The focus shows as a
/// golden frame around the button.
class FocusRing : public std::enable_shared_from_this<FocusRing> {
  struct Token {};

 public:
  /// A ring whose frame follows its button each frame, reaching the ring through its weak handle.
  static std::shared_ptr<FocusRing> create(Game& game);
  /// Use `create`.
  FocusRing(Token, Game& game);
  ~FocusRing();
  FocusRing(const FocusRing&) = delete;
  FocusRing& operator=(const FocusRing&) = delete;

  /// Acts on a menu key among `layer`'s buttons; true when it did.
  bool onKey(const engine::KeyEvent& event, engine::Group& layer);
  /// The button that has the focus, or null.
  ButtonPtr focused() const;
  /// The buttons a key can reach on `layer`, in the order Tab goes through them.
  std::vector<ButtonPtr> reachable(engine::Group& layer) const;
  /// Presses `button` as a tap on its centre does.
  void press(const ButtonPtr& button);

 private:
  ButtonPtr mainButton(const std::vector<ButtonPtr>& buttons) const;
  ButtonPtr neighbour(const std::vector<ButtonPtr>& buttons, const ButtonPtr& from,
                      engine::Point direction) const;
  ButtonPtr following(const std::vector<ButtonPtr>& buttons, const ButtonPtr& from,
                      int step) const;
  void moveTo(const ButtonPtr& button);
  void removeFrame();
  void followButton();

  Game& m_game;
  std::weak_ptr<Button> m_focused;
  std::shared_ptr<engine::RectShape> m_frame;
  bool m_shiftHeld = false;
  engine::ListenerId m_frameListener = 0;
};

}  // namespace zumbo
