#pragma once

#include <map>
#include <memory>

#include "game/device_keys.h"
#include "ball/key_aim.h"
#include "engine/input/events.h"
#include "engine/system/listener_list.h"

namespace zumbo {

class Game;
class Player;

/// Playing without a finger: the arrow keys, the D-pad and the left stick turn the aim and change
/// its strength (a held key repeats, the stick moves as far as it leans), Space, Return or A
/// shoot, and the same keys give the stop power-up's tap on the flying ball (the console takes
/// the power-up keys). Each change shows
/// the arrow, glow and read-out of the drag it stands for; the shot is that drag. Acts only
/// while a level is on screen and the ball takes a drag. One per ball.
class AimControls : public std::enable_shared_from_this<AimControls> {
  struct Token {};

 public:
  /// The controls of `player`, listening from now through their weak handle.
  static std::shared_ptr<AimControls> create(Game& game, std::weak_ptr<Player> player);
  /// Use `create`.
  AimControls(Token, Game& game, std::weak_ptr<Player> player);
  ~AimControls();
  AimControls(const AimControls&) = delete;
  AimControls& operator=(const AimControls&) = delete;

  const KeyAim& aim() const { return m_aim; }

 private:
  bool onKey(const engine::KeyEvent& event);
  void onAxis(const engine::AxisEvent& event);
  void onFrame();
  bool isPlaying() const;
  void step(PlayKey key, int steps);
  /// Whole steps the stick takes this tick along one axis, keeping the fractions.
  int stickSteps(double value, double& carried);
  void show();

  Game& m_game;
  std::weak_ptr<Player> m_player;
  KeyAim m_aim;
  std::map<PlayKey, int> m_held;  // aiming keys down, with the ticks they have been held
  double m_stickX = 0;
  double m_stickY = 0;
  double m_carriedX = 0;
  double m_carriedY = 0;
  bool m_showing = false;
  engine::ListenerId m_keyListener = 0;
  engine::ListenerId m_axisListener = 0;
  engine::ListenerId m_frameListener = 0;
};

}  // namespace zumbo
