#pragma once

#include <memory>

#include "engine/display/group.h"
#include "game/levels.h"
#include "level/device_hint.h"
#include "level/goals_card.h"
#include "level/offscreen_arrows.h"
#include "level/ready_glow.h"
#include "level/shot_hand.h"
#include "level/shot_trail.h"

namespace zumbo {

class Camera;
class Game;

/// What guides a player through a running level without ever standing in the way: the card of
/// the stars' goals at the start, the marks that point to stars and the open teleport out of
/// view, the last shot's path, a glow round the ball whenever it can be shot, the hand that
/// shows the shot on the first level and, on a world larger than the screen, a hint that the
/// view drags (by finger, keys or stick) until the player has dragged it once; hints name the
/// device the player pressed last. None takes a touch, so play is the same with them as
/// without.
class LevelGuides : public std::enable_shared_from_this<LevelGuides> {
  struct Token {};

 public:
  /// The guides of a level starting now; their callbacks reach them through their weak handles.
  static std::shared_ptr<LevelGuides> create(Game& game, const Camera& camera);
  /// Use `create`.
  LevelGuides(Token, Game& game, const Camera& camera);
  ~LevelGuides();
  LevelGuides(const LevelGuides&) = delete;
  LevelGuides& operator=(const LevelGuides&) = delete;

  /// Shows the goals card of `row` centred at (`x`, `y`), beside the start titles, and later the
  /// drag hint; the titles go with the card once play begins. On the first level the hand
  /// shows how to shoot.
  void showGoals(const LevelRecord& row, int level, double x, double y);

  const GoalsCard* goalsCard() const { return m_card.get(); }
  OffscreenArrows& arrows() { return *m_arrows; }
  const ShotTrail& shotTrail() const { return *m_trail; }
  const ReadyGlow& readyGlow() const { return *m_glow; }
  /// The hand that teaches the shot; only on the first level.
  const ShotHand* shotHand() const { return m_hand.get(); }
  /// The drag hint, while it is there (shown or waiting for its time).
  const engine::GroupPtr& dragHint() const { return m_dragHint; }
  /// Its words, for the device the player pressed last; null without the hint.
  const DeviceHint* dragHintWords() const { return m_dragHintWords.get(); }

 private:
  void makeDragHint();
  void showDragHint(double now);
  void removeDragHint();

  Game& m_game;
  const Camera& m_camera;
  std::shared_ptr<OffscreenArrows> m_arrows;
  std::shared_ptr<ShotTrail> m_trail;
  std::shared_ptr<ReadyGlow> m_glow;
  std::shared_ptr<GoalsCard> m_card;
  std::shared_ptr<ShotHand> m_hand;
  engine::GroupPtr m_dragHint;
  std::shared_ptr<DeviceHint> m_dragHintWords;
  double m_hintSince = -1;  // the clock at the drag hint's first frame
  engine::ListenerId m_hintListener = 0;
};

}  // namespace zumbo
