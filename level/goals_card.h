#pragma once

#include <memory>
#include "engine/display/group.h"
#include "engine/time/stash.h"
#include "game/levels.h"

namespace zumbo {

class Game;

/// The card of the start titles, centred at (`x`, `y`), of a level that names what its three
/// stars ask (the time, no power-up, no lost ball). It takes no touch: it fades by itself after
/// a few seconds, or as soon as the player aims, so play goes on beneath it as without it.
class GoalsCard : public std::enable_shared_from_this<GoalsCard> {
  struct Token {};

 public:
  /// How far the card's centre stands below the titles' main line where it is under them.
  static constexpr double kBelowTitles = 62;
  /// Watches the play each frame through its weak handle.
  static std::shared_ptr<GoalsCard> create(Game& game, const LevelRecord& row, double x,
                                           double y);
  /// Use `create`.
  GoalsCard(Token, Game& game, const LevelRecord& row, double x, double y);
  ~GoalsCard();
  GoalsCard(const GoalsCard&) = delete;
  GoalsCard& operator=(const GoalsCard&) = delete;

  /// The card's group, on the stage; null once it has gone.
  const engine::GroupPtr& group() const { return m_group; }

 private:
  void onFrame(double now);
  void fadeOut();
  void remove();

  Game& m_game;
  engine::GroupPtr m_group;
  engine::ListenerId m_frameListener = 0;
  engine::TransitionStash m_fade;
  bool m_fading = false;
  double m_shownSince = -1;  // the clock at the first frame it was on show
};

}  // namespace zumbo
