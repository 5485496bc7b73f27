/*
 * Moves the level group, and the backgrounds with it, to follow the ball or the bomb or to obey a
 * drag. Each frame first applies the look-round keys or axes, then the following, which stands
 * still while `movingAroundLevel` is set. Fingers and the look share one path, `beginDrag`,
 * `moveDrag` and `endDrag`, and `m_dragTouchId` names the one owner of the view, so they cannot
 * pull at it together.
 */
#include "level/camera.h"

#include "ball/player.h"
#include "console/console.h"
#include "level/camera_rules.h"

namespace zumbo {

namespace {

// The keys' look round drags the view as a touch of this number; the mouse is 0, fingers 1 up.
constexpr int kLookTouch = -2;

}  // namespace

// Both references are kept, so the game and the layers must outlive the camera; the destructor
// still uses the game.
Camera::Camera(Game& game, const BackgroundLayers& layers) : m_game(game), m_layers(layers) {}

Camera::~Camera() {
  stop();
}

void Camera::start() {
  auto& engine = m_game.engine;
  // The listeners hold only a weak pointer, so they do not keep the camera alive. This needs a
  // camera owned by a `shared_ptr`, and `start` cannot be called from the constructor. An id of 0
  // means not listening, so a repeated `start` adds nothing twice.
  std::weak_ptr<Camera> weak = weak_from_this();
  if (m_frameListener == 0)
    m_frameListener = engine.frameListeners().add([weak](const engine::FrameEvent&) {
      if (auto self = weak.lock()) {
        self->lookAround();
        self->move_camera();
      }
    });
  m_dragTouchId.reset();
  if (m_touchListener == 0)
    m_touchListener = engine.input().addTouchListener([weak](const engine::TouchEvent& event) {
      auto self = weak.lock();
      return self && self->drag_level(event);
    });
  if (m_keyListener == 0)
    m_keyListener = engine.input().addKeyListener([weak](const engine::KeyEvent& event) {
      auto self = weak.lock();
      return self && self->onKey(event);
    });
  if (m_axisListener == 0)
    m_axisListener = engine.input().addAxisListener([weak](const engine::AxisEvent& event) {
      if (auto self = weak.lock()) self->m_look.onAxis(event);
    });
}

void Camera::stop() {
  auto& engine = m_game.engine;
  if (m_frameListener) engine.frameListeners().remove(m_frameListener);
  if (m_touchListener) engine.input().removeTouchListener(m_touchListener);
  if (m_keyListener) engine.input().removeKeyListener(m_keyListener);
  if (m_axisListener) engine.input().removeAxisListener(m_axisListener);
  // Zeroed ids make a second `stop` harmless and let `start` listen again.
  m_frameListener = m_touchListener = m_keyListener = m_axisListener = 0;
  m_look.release();
  m_dragTouchId.reset();
}

void Camera::move_camera() {
  Player* player = m_game.player.get();
  engine::Group* group = m_game.levelGroup.get();
  // During a drag this returns before the backgrounds are placed; `moveDrag` places them itself.
  if (!player || !group || player->movingAroundLevel || !player->ball()->isVisible) return;
  std::optional<engine::Point> target;
  if (player->followObject == "bomb") {
    // Without a bomb there is no target: the view stays where it is and only the backgrounds are
    // placed.
    if (player->bomb) target = engine::Point{player->bomb->x, player->bomb->y};
  } else if (player->followObject == "player") {
    target = engine::Point{player->ball()->x, player->ball()->y};
    player->moving_x_offset = m_game.W / 2;
    player->moving_y_offset = m_game.H / 2;
  }
  if (target) {
    group->x = cameraAxis(player->moving_x_offset, target->x, m_game.world_W, m_game.W);
    // The offset counts for one placement and then returns to the middle of the screen. For the
    // ball it was set to the middle just above, so only the bomb's first placement can start from
    // another offset.
    player->moving_x_offset = m_game.W / 2;
    group->y = cameraAxis(player->moving_y_offset, target->y, m_game.world_H, m_game.H);
    player->moving_y_offset = m_game.H / 2;
    player->level_group_x = group->x;
    player->level_group_y = group->y;
  }
  placeBackgrounds();
}

bool Camera::drag_level(const engine::TouchEvent& event) {
  if (!canDrag()) return false;
  Player& player = *m_game.player;
  // An empty `m_dragTouchId` equals no id, so without a drag nobody is the owner.
  bool owner = m_dragTouchId == event.id;
  switch (event.phase) {
    case engine::TouchPhase::Began:
      // A second finger is ignored while another touch owns the view.
      if (!player.movingAroundLevel && (!m_dragTouchId || owner)) beginDrag(event);
      break;
    case engine::TouchPhase::Moved:
      if (player.movingAroundLevel && owner) moveDrag(event);
      break;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Cancelled:
      if (player.movingAroundLevel && owner) endDrag();
      break;
  }
  return false;
}

bool Camera::onKey(const engine::KeyEvent& event) {
  // Let go of anywhere; pressed, they look round only a level on the screen.
  bool ours = m_look.onKey(event);
  return ours && (event.phase == engine::KeyPhase::Up || m_game.current_scene == "game");
}

void Camera::lookAround() {
  if (!canDrag()) return;  // as a finger's drag, the look waits out a pause
  Player& player = *m_game.player;
  bool looking = m_dragTouchId == kLookTouch;
  if (!m_look.isHeld()) {
    // Letting go ends the look as lifting a finger ends a drag, which gives back the ball's touch
    // and the pause listener.
    if (looking && player.movingAroundLevel) endDrag();
    return;
  }
  engine::Point by = m_look.step();
  if (!looking) {
    if (m_dragTouchId || player.movingAroundLevel) return;  // a finger has the view
    beginDrag({engine::TouchPhase::Began, kLookTouch, 0, 0});
  }
  // Each step from where the view is: held at an edge, it turns back at the first step back.
  m_touchStart = {0, 0};
  // With the touch start at 0, `moveDrag` sees 0 - (-by.x / kDragFactor), a positive distance for
  // a positive step.
  m_groupStart = {m_game.levelGroup->x, m_game.levelGroup->y};
  moveDrag({engine::TouchPhase::Moved, kLookTouch, -by.x / kDragFactor, -by.y / kDragFactor});
}

// Also guards the drag methods, which use the player and the level group without testing them.
bool Camera::canDrag() const {
  const Player* player = m_game.player.get();
  if (!player || !m_game.levelGroup || m_game.game_paused) return false;
  if (m_game.run.finished) return false;
  if (const Console* console = m_game.console.get())
    if (console->canSetPause) return false;
  // A finger aiming the ball is not dragging the view; the arrow the keys show gives way.
  return !(player->arrow && player->arrow->isVisible && player->isAiming());
}

void Camera::beginDrag(const engine::TouchEvent& event) {
  Player& player = *m_game.player;
  // The ball's touch and the pause listener are off for the length of the drag; `endDrag` must
  // follow to restore both.
  player.disablePlayerTouch();
  if (m_game.console) m_game.console->removePauseListener();
  player.movingAroundLevel = true;
  m_dragTouchId = event.id;
  m_touchStart = {event.x, event.y};
  m_groupStart = {m_game.levelGroup->x, m_game.levelGroup->y};
}

void Camera::moveDrag(const engine::TouchEvent& event) {
  engine::Group& group = *m_game.levelGroup;
  group.y = dragAxis(m_groupStart.y, m_touchStart.y - event.y, m_game.world_H, m_game.H);
  group.x = dragAxis(m_groupStart.x, m_touchStart.x - event.x, m_game.world_W, m_game.W);
  // Once true it stays true. A drag that leaves the group where it started, as at an edge, does
  // not count.
  m_viewDragged = m_viewDragged || group.x != m_groupStart.x || group.y != m_groupStart.y;
  if (m_viewDragged) m_game.learnt.view_drag = true;  // no drag hint from now on
  placeBackgrounds();
}

void Camera::endDrag() {
  Player& player = *m_game.player;
  engine::Group& group = *m_game.levelGroup;
  player.movingAroundLevel = false;
  player.enablePlayerTouch();
  if (m_game.console) m_game.console->addPauseListener();
  m_dragTouchId.reset();
  player.level_group_x = group.x;
  player.level_group_y = group.y;
  // Records where the ball now stands on the screen: a group at -300 and a ball at 400 give 100.
  player.moving_x_offset = group.x + player.ball()->x;
  player.moving_y_offset = group.y + player.ball()->y;
}

// Drops the owner without the rest of `endDrag`: the pause listener returns, but
// `movingAroundLevel` and the player's touch stay as they are.
void Camera::clearDragOwner() {
  if (m_dragTouchId && m_game.console) m_game.console->addPauseListener();
  m_dragTouchId.reset();
}

void Camera::placeBackgrounds() const {
  if (m_game.levelGroup) m_layers.move_backgrounds(m_game.levelGroup->x, m_game.levelGroup->y);
}

}  // namespace zumbo
