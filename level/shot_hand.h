#pragma once

#include <memory>
#include "engine/display/group.h"

namespace zumbo {

class Game;

/// The hand that shows a new player how to shoot: a fingertip that presses on the ball and
/// drags away from it, over and over, while the ball waits for the player's first shot ever
/// (`Game::learnt`), and again whenever the ball has waited a few seconds. It takes no touch.
class ShotHand : public std::enable_shared_from_this<ShotHand> {
  struct Token {};

 public:
  /// Moves each frame through its weak handle.
  static std::shared_ptr<ShotHand> create(Game& game);
  /// Use `create`.
  ShotHand(Token, Game& game);
  ~ShotHand();
  ShotHand(const ShotHand&) = delete;
  ShotHand& operator=(const ShotHand&) = delete;

  /// The hand is on show now.
  bool isShown() const { return m_group && m_group->isVisible; }

 private:
  void onFrame(double now);

  Game& m_game;
  engine::GroupPtr m_group;
  engine::GroupPtr m_finger;
  engine::ListenerId m_listener = 0;
  double m_idleSince = -1;
};

}  // namespace zumbo
