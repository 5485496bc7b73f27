/*
 * Carries a sprite along a list of points by time. initWithPoints subscribes the node, and each
 * enterFrame interpolates between the current point and the next, adds the change to the sprite
 * and steps on once the next point is reached. At the last point reachEnd turns round or restarts
 * a cyclic path and calls the notifier. Reversing the points has to come before setSprite, which
 * takes its reference position from the first point. After removeSelf the node is spent.
 */
#include "loader/ts_path_node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "loader/ts_helpers.h"

namespace loader {

using engine::Point;

std::shared_ptr<TSPathNode> TSPathNode::initWithPoints(engine::FrameListeners& frames, double nowMs,
                                                       std::vector<Point> points,
                                                       std::string uniqueName) {
  // Times are kept in seconds, while the clock and the frame events give milliseconds.
  std::shared_ptr<TSPathNode> node(
      new TSPathNode(frames, nowMs / 1000, std::move(points), std::move(uniqueName)));
  // The listener holds the node only weakly and keeps it alive while its step runs, so a
  // notifier may cancel the movement from inside the step.
  std::weak_ptr<TSPathNode> weak = node;
  node->m_listener = frames.add([weak](const engine::FrameEvent& event) {
    if (auto self = weak.lock()) self->enterFrame(event.time / 1000);
  });
  return node;
}

TSPathNode::TSPathNode(engine::FrameListeners& frames, double nowSeconds, std::vector<Point> points,
                       std::string uniqueName)
    : m_frames(&frames),
      m_tsUniqueName(std::move(uniqueName)),
      m_pathPoints(std::move(points)),
      m_time(nowSeconds),
      m_prevPathPosition(m_pathPoints.empty() ? Point{} : m_pathPoints.front()) {}

TSPathNode::~TSPathNode() {
  removeSelf();
}

void TSPathNode::setStartAtEndPoint(double value) {
  m_startAtEndPoint = value == 1;
  // Each call with 1 reverses the points again, so a second one undoes the first.
  if (m_startAtEndPoint) m_pathPoints = inversePoints(std::move(m_pathPoints));
}

void TSPathNode::setSprite(const engine::DisplayObjectPtr& sprite) {
  m_sprite = sprite;
  m_prevPathPosition = m_pathPoints.empty() ? Point{} : m_pathPoints.front();
}

void TSPathNode::setSpeed(double seconds) {
  m_speed = seconds;
  // Every segment gets the same time whatever its length: 5 points in 2 seconds give 0.5 each.
  m_interval = seconds / (static_cast<double>(m_pathPoints.size()) - 1);
}

void TSPathNode::removeSelf() {
  if (!m_frames) return;
  m_frames->remove(m_listener);
  m_frames = nullptr;
  m_sprite.reset();
  m_pathPoints.clear();
  pathNotifierId = nullptr;
}

std::vector<Point> TSPathNode::inversePoints(std::vector<Point> points) {
  std::reverse(points.begin(), points.end());
  return points;
}

// Callers pass the point moved to first and the point left second: a = (10, 0), b = (0, 0) has
// slope 0 and gives -90.
double TSPathNode::rotationDegreeFromPoint(Point a, Point b) {
  double dx = b.x - a.x, dy = b.y - a.y;
  // Two equal points have no direction; taking the arctangent as 0 keeps the angle finite
  // (a NaN rotation would reach the physics body).
  double slope = (dx == 0 && dy == 0) ? 0 : dy / dx;
  double angle = std::atan(slope) * 180 / std::numbers::pi;
  return a.x < b.x ? angle + 90 : angle - 90;
}

Point TSPathNode::point(int number) const {
  int n = static_cast<int>(m_pathPoints.size());
  // Clamping lets number 0, set by reachEnd, stand for the first point. The list must not be
  // empty.
  return m_pathPoints[static_cast<std::size_t>(std::clamp(number, 1, n) - 1)];
}

void TSPathNode::reachEnd(engine::DisplayObject& sprite) {
  if (isCyclic) {
    if (!restartOtherEnd) m_pathPoints = inversePoints(std::move(m_pathPoints));
    if (flipX) sprite.xScale = -sprite.xScale;
    if (flipY) sprite.yScale = -sprite.yScale;
    // The end of the same enterFrame raises this to 1, so the next frame starts on the first
    // segment. Reversed points begin where the sprite stands; unreversed ones make it jump back.
    m_currentPoint = 0;
  }
  if (!pathNotifierId) return;
  // Copied: the notifier may cancel this movement, which drops the callback.
  Notifier notify = pathNotifierId;
  notify(sprite.shared_from_this(), m_tsUniqueName);
  // Without the pause the notifier would be called again in every frame, as the current point
  // stays the last one.
  if (!isCyclic) m_paused = true;
}

double TSPathNode::turnAngle(double a, double b, double f) const {
  // Turn the short way across 0/360.
  if (270 < a && a < 360 && 0 < b && b < 90) a -= 360;
  if (0 < a && a < 90 && 270 < b && b < 360) a += 360;
  double r = a + (b - a) * f;
  return r > 360 ? r - 360 : r;
}

void TSPathNode::enterFrame(double t) {
  if (m_firstTime) {
    // Time between creation and the first frame is not counted.
    m_time = t;
    m_firstTime = false;
  }
  auto sprite = m_sprite.lock();
  if (!sprite) return;
  if (m_paused) {
    // Keeps the clock current, or the first step after resuming would add the whole pause at once.
    m_time = t;
    return;
  }
  if (m_pathPoints.empty()) return;

  int n = static_cast<int>(m_pathPoints.size());
  Point cur = point(m_currentPoint);
  Point prev = point(std::max(m_currentPoint - 1, 1));
  Point next = cur;
  // The first point has no segment before it, so initialAngle supplies the direction.
  double a = m_currentPoint == 1 ? initialAngle - 90 : rotationDegreeFromPoint(cur, prev);
  double b = a;
  if (m_currentPoint + 1 <= n) {
    next = point(m_currentPoint + 1);
    b = rotationDegreeFromPoint(next, cur);
  } else {
    reachEnd(*sprite);
    // The notifier may have cancelled the movement, which empties the points.
    if (isRemoved()) return;
    n = static_cast<int>(m_pathPoints.size());
  }
  if (axisOrientation == 1) {
    a += 90;
    b += 90;
  }
  if (a > 360) a -= 360;
  if (b > 360) b -= 360;

  // The cap makes a late frame stop exactly on the next point; the time beyond it is dropped.
  double f = m_interval == 0 ? 1 : MIN(1, m_elapsed / m_interval);
  Point delta = ts_Sub(next, cur);
  Point pos{cur.x + delta.x * f, cur.y + delta.y * f};
  double r = turnAngle(a, b, f);

  // Adding only the change lets several movements act on one sprite together.
  sprite->x += pos.x - m_prevPathPosition.x;
  sprite->y += pos.y - m_prevPathPosition.y;
  m_prevPathPosition = pos;
  // With isLine the sprite takes the segment's direction at once, otherwise it turns gradually
  // from the previous one.
  if (axisOrientation != 0) sprite->rotation = isLine ? b : r;

  if (ts_Distance(m_prevPathPosition, next) < 0.001 && m_currentPoint + 1 <= n) {
    m_elapsed = 0;
    m_currentPoint += 1;
  }
  // Added after the move, so a frame's time shows in the next frame's position.
  m_elapsed += t - m_time;
  m_time = t;
}

}  // namespace loader
