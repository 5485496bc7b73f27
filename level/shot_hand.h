#pragma once

#include <memory>

#include "engine/display/group.h"
#include "engine/input/events.h"
#include "level/shot_glyphs.h"

namespace zumbo {

class Game;

/// The hand that shows a new player how to shoot: a fingertip that presses on the ball and
/// drags away from it, over and over, while the ball waits for the player's first shot ever
/// (`Game::learnt`), and again whenever the ball has waited a few seconds. A player who last
/// pressed a key or a controller's button sees the keys or the stick that aim and shoot
/// instead, playing the same stroke above the ball. It takes no touch.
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

  /// The hand (or the keys or the stick) is on show now.
  bool isShown() const { return m_group && m_group->isVisible; }
  /// The device whose stroke is on show, while one is.
  engine::InputDevice shownFor() const { return m_shownFor; }
  const ShotGlyphs& glyphs() const { return *m_glyphs; }

 private:
  void onFrame(double now);
  void showStroke(engine::InputDevice device, double t, engine::Point ball);
  /// Where the keys' or the stick's picture stands, its centre's y on the screen.
  double glyphY(engine::Point ball) const;

  Game& m_game;
  engine::GroupPtr m_group;
  engine::GroupPtr m_finger;
  engine::GroupPtr m_touchStroke;
  std::unique_ptr<ShotGlyphs> m_glyphs;
  engine::InputDevice m_shownFor = engine::InputDevice::Touch;
  engine::ListenerId m_listener = 0;
  double m_idleSince = -1;
};

}  // namespace zumbo
