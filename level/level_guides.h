#pragma once

#include <memory>

#include "engine/display/group.h"
#include "game/levels.h"
#include "level/goals_card.h"
#include "level/offscreen_arrows.h"

namespace zumbo {

class Camera;
class Game;

/// What guides a player through a running level without ever standing in the way: the card of
/// the stars' goals at the start, the marks that point to stars and the open teleport out of
/// view and, on a world larger than the screen, a hint that the view drags until the player
/// has dragged it once. None takes a touch, so play is the same with them as without.
class LevelGuides {
 public:
  LevelGuides(Game& game, const Camera& camera);
  ~LevelGuides();
  LevelGuides(const LevelGuides&) = delete;
  LevelGuides& operator=(const LevelGuides&) = delete;

  /// Shows the goals card of `row`, and later the drag hint; the start titles go with the card
  /// once play begins.
  void showGoals(const LevelRecord& row);

  const GoalsCard* goalsCard() const { return m_card.get(); }
  OffscreenArrows& arrows() { return m_arrows; }
  /// The drag hint, while it is there (shown or waiting for its time).
  const engine::GroupPtr& dragHint() const { return m_dragHint; }

 private:
  void makeDragHint();
  void removeDragHint();

  Game& m_game;
  const Camera& m_camera;
  OffscreenArrows m_arrows;
  std::unique_ptr<GoalsCard> m_card;
  engine::GroupPtr m_dragHint;
  engine::ListenerId m_hintListener = 0;
};

}  // namespace zumbo
