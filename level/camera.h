#pragma once

#include <memory>
#include <optional>

#include "engine/input/events.h"
#include "game/game.h"
#include "level/background_layers.h"
#include "level/look_keys.h"

namespace zumbo {

/// The view onto the level world: every frame it keeps the ball or its bomb in view within the
/// world (`move_camera`), and a finger anywhere off the ball drags the view around the level
/// (`drag_level`), as W, A, S, D and the controller's right stick do while held; the
/// background layers follow the level group.
class Camera : public std::enable_shared_from_this<Camera> {
 public:
  /// Held by a `shared_ptr` (`std::make_shared`): its listeners reach it through a weak handle.
  Camera(Game& game, const BackgroundLayers& layers);
  ~Camera();
  Camera(const Camera&) = delete;
  Camera& operator=(const Camera&) = delete;

  /// Registers the per-frame camera, clears the drag's owner and registers the drag and the
  /// keys that look round.
  void start();
  /// Takes both away again.
  void stop();
  bool isStarted() const { return m_frameListener != 0; }
  /// The player has dragged the view at least once in this run of the game.
  bool hasDraggedView() const { return m_viewDragged; }

  /// The frame's view: the target at its screen point, held within the world's edges.
  void move_camera();
  /// The view drag; never marks a touch as handled.
  bool drag_level(const engine::TouchEvent& event);
  /// Forgets the touch that owned a drag (the game resumed). A drag cut short by the pause
  /// gives the pause button back, as its end would have.
  void clearDragOwner();
  /// The touch that owns the drag, if any (`dragTouchId`).
  std::optional<int> dragTouchId() const { return m_dragTouchId; }

 private:
  bool onKey(const engine::KeyEvent& event);
  /// The look round of the keys held: a drag of the view that moves a step each tick.
  void lookAround();
  bool canDrag() const;
  void beginDrag(const engine::TouchEvent& event);
  void moveDrag(const engine::TouchEvent& event);
  void endDrag();
  void placeBackgrounds() const;

  Game& m_game;
  const BackgroundLayers& m_layers;
  std::optional<int> m_dragTouchId;
  engine::Point m_touchStart;
  engine::Point m_groupStart;
  engine::ListenerId m_frameListener = 0;
  engine::ListenerId m_touchListener = 0;
  engine::ListenerId m_keyListener = 0;
  engine::ListenerId m_axisListener = 0;
  LookKeys m_look;
  bool m_viewDragged = false;
};

}  // namespace zumbo
