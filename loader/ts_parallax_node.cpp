/*
 * Moves a set of sprites once per frame, each scaled by its own ratio. create subscribes the node
 * to the frame listeners, and from then on enterFrame either shifts the sprites by the speed and
 * wraps them at the screen edge, or places them from the position given to setPosition. addChild
 * records where a sprite stands and widens the screen counts, which wrap later uses to choose the
 * re-entry point. removeSelf ends the subscription and also runs from the destructor.
 */
#include "loader/ts_parallax_node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/system/print_debug.h"
#include "loader/ts_helpers.h"
#include "loader/ts_object.h"
#include "loader/ts_record_fields.h"

namespace loader {

using engine::Point;

std::shared_ptr<TSParallaxNode> TSParallaxNode::create(engine::FrameListeners& frames,
                                                       Point winSize, std::string uniqueName,
                                                       bool isContinuous, int direction,
                                                       double speed) {
  // The constructor is private, so std::make_shared cannot reach it.
  std::shared_ptr<TSParallaxNode> node(
      new TSParallaxNode(frames, winSize, std::move(uniqueName), isContinuous, direction, speed));
  std::weak_ptr<TSParallaxNode> weak = node;
  // The listener holds the node weakly, because a shared pointer here would keep the node alive
  // for as long as it is subscribed. The lock keeps it alive during the step, even if the wrap
  // listener drops the last outside reference.
  node->m_listener = frames.add([weak](const engine::FrameEvent&) {
    if (auto self = weak.lock()) self->enterFrame();
  });
  return node;
}

std::shared_ptr<TSParallaxNode> TSParallaxNode::initWithDictionary(const Record& record,
                                                                   engine::FrameListeners& frames,
                                                                   Point winSize) {
  return create(frames, winSize, ts_text(record, "UniqueName"),
                ts_truth(record, "ContinuousScrolling"), ts_integer(record, "Direction"),
                ts_number(record, "Speed"));
}

TSParallaxNode::TSParallaxNode(engine::FrameListeners& frames, Point winSize,
                               std::string uniqueName, bool isContinuous, int direction,
                               double speed)
    : m_frames(&frames),
      m_tsUniqueName(std::move(uniqueName)),
      m_isContinuous(isContinuous),
      m_direction(direction),
      m_speed(isContinuous ? speed : 1),
      m_winSize(winSize) {}

// Unsubscribes through the raw m_frames pointer, so the frame listeners must outlive a node that
// has not been removed.
TSParallaxNode::~TSParallaxNode() {
  removeSelf();
}

void TSParallaxNode::addChild(const engine::DisplayObjectPtr& sprite, Point ratio) {
  if (!sprite) {
    engine::print_debug::print_d("parallax node " + m_tsUniqueName + ": no sprite to add");
    return;
  }
  TSParallaxPointObject entry = TSParallaxPointObject::initWithRatio(ratio);
  entry.sprite = sprite;
  // The offset is what a node that is not continuous adds its scaled position to, so a sprite has
  // to be placed before it is added.
  entry.position = entry.offset = entry.initialPosition = {sprite->x, sprite->y};
  m_sprites.push_back(entry);
  if (auto* object = ts_objectOf(sprite.get())) object->tsParallaxNode = weak_from_this();
  countScreens(entry.initialPosition);
}

// Widens the range of screens the sprites cover, counted in multiples of the window size. With a
// width of 480, a sprite at x = 960 gives c = 2 and raises the right count to 3; one at x = 0
// lowers the left count from 0 to -1. The counts never shrink, not even in removeChild.
void TSParallaxNode::countScreens(Point at) {
  int c = ts_toInt(at.x / m_winSize.x);
  if (m_screenNumberOnTheRight <= c) m_screenNumberOnTheRight = c + 1;
  if (c <= m_screenNumberOnTheLeft) m_screenNumberOnTheLeft = c - 1;
  int r = ts_toInt(at.y / m_winSize.y);
  if (m_screenNumberOnTheTop <= r) m_screenNumberOnTheTop = r + 1;
  if (r <= m_screenNumberOnTheBottom) m_screenNumberOnTheBottom = r - 1;
}

void TSParallaxNode::removeChild(const engine::DisplayObject* sprite) {
  auto it = std::find_if(m_sprites.begin(), m_sprites.end(),
                         [sprite](const auto& e) { return e.sprite.get() == sprite; });
  if (it != m_sprites.end()) m_sprites.erase(it);
}

std::vector<engine::DisplayObjectPtr> TSParallaxNode::spritesInNode() const {
  std::vector<engine::DisplayObjectPtr> out;
  for (const auto& entry : m_sprites) out.push_back(entry.sprite);
  return out;
}

void TSParallaxNode::setSpeed(double speed) {
  if (m_isContinuous) m_speed = std::max(speed, 0.0);
}

void TSParallaxNode::setPosition(double x, double y) {
  if (!m_isContinuous) m_position = {x, y};
}

void TSParallaxNode::removeSelf() {
  // A null m_frames marks a removed node, which makes a second call, such as the destructor's, do
  // nothing.
  if (!m_frames) return;
  m_frames->remove(m_listener);
  m_frames = nullptr;
  m_sprites.clear();
  movedEndListenerSEL = nullptr;
}

// Turns the four corners and measures their extent: 100 × 50 at a quarter turn gives about 50 ×
// 100.
Point TSParallaxNode::getBounds(double w, double h, double angle) {
  double cs = std::cos(angle), sn = std::sin(angle);
  engine::Bounds box;
  for (Point c :
       {Point{-w / 2, -h / 2}, Point{w / 2, -h / 2}, Point{w / 2, h / 2}, Point{-w / 2, h / 2}})
    box.add(Point{c.x * cs + c.y * sn, -c.x * sn + c.y * cs});
  return {box.width(), box.height()};
}

void TSParallaxNode::enterFrame() {
  if (m_paused) return;
  // The sign is subtracted below, so Left and Up lower the coordinate. At speed 2 and ratio 0.5,
  // Left takes 1 off x per frame, however long the frame lasted.
  double s = (m_direction == Left || m_direction == Up) ? 1 : -1;
  // A snapshot: the wrap listener may change the node's entries.
  auto entries = m_sprites;
  // The copied entries keep their sprites alive, and one the listener removes from the node is
  // still moved in this frame.
  for (const auto& entry : entries) {
    auto& sprite = *entry.sprite;
    if (!m_isContinuous) {
      // Computed afresh from the offset, so nothing accumulates, and any other change to the
      // sprite's x or y is overwritten.
      sprite.x = m_position.x * entry.ratio.x + entry.offset.x;
      sprite.y = m_position.y * entry.ratio.y + entry.offset.y;
      continue;
    }
    sprite.x -= s * entry.ratio.x * m_speed;
    sprite.y -= s * entry.ratio.y * m_speed;
    repositionPoint(sprite);
  }
}

void TSParallaxNode::repositionPoint(engine::DisplayObject& sprite) {
  Point e =
      getBounds(sprite.width() / 2, sprite.height() / 2, sprite.rotation * std::numbers::pi / 180);
  if (!wrap(sprite, e.x / 2, e.y / 2)) return;
  if (movedEndListenerSEL) {
    // Copied because the listener may call removeSelf or register another one, which would destroy
    // the function while it runs.
    MovedListener listener = movedEndListenerSEL;
    listener(sprite.shared_from_this());
  }
}

// Tests one axis, the one of the direction, and carries the overshoot over so that the spacing
// between sprites survives. Left with w = 480, three screens on the right, ew = 25 and x = -30:
// the edge is 5 past zero, so x becomes 1440 - 25 - 5 = 1410.
bool TSParallaxNode::wrap(engine::DisplayObject& sprite, double ew, double eh) const {
  double w = m_winSize.x, h = m_winSize.y;
  switch (m_direction) {
    case Left:
      if (sprite.x + ew > 0) return false;
      sprite.x = w * m_screenNumberOnTheRight - ew + (sprite.x + ew);
      return true;
    case Right:
      if (sprite.x - ew < w) return false;
      sprite.x = w * m_screenNumberOnTheLeft + ew + (sprite.x - ew - w);
      return true;
    case Down:
      if (sprite.y - eh < h) return false;
      sprite.y = h * m_screenNumberOnTheBottom + eh + (sprite.y - eh - h);
      return true;
    case Up:
      if (sprite.y + eh > 0) return false;
      sprite.y = h * m_screenNumberOnTheTop - eh + (sprite.y + eh);
      return true;
    // The direction is a plain int taken from the record; with an unknown value the sprites still
    // move, as for Right and Down, but do not wrap.
    default:
      return false;
  }
}

}  // namespace loader
