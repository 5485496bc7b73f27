#pragma once

#include <memory>
#include <vector>

#include "engine/display/shapes.h"

namespace zumbo {

class Game;

/// The path of the last shot, as faint dots in the world, kept until the next shot: a player
/// aims a little higher or lower than last time.
class ShotTrail : public std::enable_shared_from_this<ShotTrail> {
  struct Token {};

 public:
  /// Lays its dots each frame through its weak handle.
  static std::shared_ptr<ShotTrail> create(Game& game);
  /// Use `create`.
  ShotTrail(Token, Game& game);
  ~ShotTrail();
  ShotTrail(const ShotTrail&) = delete;
  ShotTrail& operator=(const ShotTrail&) = delete;

  /// The dots laid so far.
  std::size_t dots() const { return m_dots.size(); }

 private:
  void onFrame();
  void clear();

  Game& m_game;
  std::vector<std::shared_ptr<engine::Circle>> m_dots;
  bool m_wasInFlight = false;
  int m_frames = 0;
  unsigned long long m_listener = 0;
};

}  // namespace zumbo
