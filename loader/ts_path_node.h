#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/display_object.h"
#include "engine/time/frame_listeners.h"

namespace loader {

/// How a sprite moves on a path, as a sprite record or `moveOnPath` gives it.
struct TSPathMovement {
  double speed = 0.2;            ///< seconds for one pass over the whole path
  double startAtEndPoint = 0;    ///< 1 starts at the path's end point
  bool isCyclic = false;         ///< keep moving after reaching an end
  bool restartOtherEnd = false;  ///< on a cyclic path: jump back to the start, not travel back
  int axisOrientation = 0;       ///< 0 no turning; 1 and 2 along the path, 1 with 90 added
  bool flipX = false;            ///< mirror the sprite at each end of a cyclic path
  bool flipY = false;
};

/// Moves one sprite along a path's points frame by frame, by the change of an interpolated
/// position: the path gives displacements, so a sprite away from its path follows its shape.
class TSPathNode : public std::enable_shared_from_this<TSPathNode> {
 public:
  /// Called with the sprite and the path's name when the sprite reaches an end.
  using Notifier = std::function<void(const engine::DisplayObjectPtr&, const std::string&)>;

  /// A node over a copy of `points`, subscribed to `frames`; `nowMs` is the clock's time.
  static std::shared_ptr<TSPathNode> initWithPoints(engine::FrameListeners& frames, double nowMs,
                                                    std::vector<engine::Point> points,
                                                    std::string uniqueName);
  TSPathNode(const TSPathNode&) = delete;
  TSPathNode& operator=(const TSPathNode&) = delete;
  ~TSPathNode();

  /// Stores it; the number 1 reverses the points so that the sprite starts at the end.
  void setStartAtEndPoint(double value);
  /// The sprite to move; the interpolated position starts at the first point.
  void setSprite(const engine::DisplayObjectPtr& sprite);
  /// Seconds for one pass over the whole path.
  void setSpeed(double seconds);
  double speed() const { return m_speed; }
  /// Suspends or resumes the movement; paused time never counts.
  void setPaused(bool paused) { m_paused = paused; }
  bool isPaused() const { return m_paused; }
  const std::string& uniqueName() const { return m_tsUniqueName; }
  /// Stops listening to frames and drops everything; the sprite stays where it is.
  void removeSelf();
  bool isRemoved() const { return m_frames == nullptr; }

  /// a when a < b, else b.
  static double MIN(double a, double b) { return a < b ? a : b; }
  /// The points in reverse order.
  static std::vector<engine::Point> inversePoints(std::vector<engine::Point> points);
  /// 0 towards smaller y, −90 towards larger x, 90 towards smaller x, −180 towards larger y.
  static double rotationDegreeFromPoint(engine::Point a, engine::Point b);

  engine::DisplayObjectPtr sprite() const { return m_sprite.lock(); }
  const std::vector<engine::Point>& pathPoints() const { return m_pathPoints; }
  double interval() const { return m_interval; }
  bool startAtEndPoint() const { return m_startAtEndPoint; }
  /// 1-based number of the point the sprite has reached.
  int currentPoint() const { return m_currentPoint; }

  bool isCyclic = false;
  bool restartOtherEnd = false;
  int axisOrientation = 0;  ///< 0 no turning; 1 and 2 along the path, 1 with 90 degrees added
  bool flipX = false;
  bool flipY = false;
  bool isLine = true;
  double initialAngle = 0;
  Notifier pathNotifierId;

 private:
  TSPathNode(engine::FrameListeners& frames, double nowSeconds, std::vector<engine::Point> points,
             std::string uniqueName);

  void enterFrame(double t);
  engine::Point point(int number) const;
  /// The sprite stands on the last point: turn round or restart, flip, notify.
  void reachEnd(engine::DisplayObject& sprite);
  double turnAngle(double a, double b, double f) const;

  engine::FrameListeners* m_frames;
  engine::ListenerId m_listener = 0;
  std::weak_ptr<engine::DisplayObject> m_sprite;
  std::string m_tsUniqueName;
  std::vector<engine::Point> m_pathPoints;
  double m_speed = 0.2;
  double m_interval = 0.01;
  bool m_startAtEndPoint = false;
  int m_currentPoint = 1;
  double m_elapsed = 0;
  double m_time;
  bool m_paused = false;
  engine::Point m_prevPathPosition;
  bool m_firstTime = true;
};

using TSPathNodePtr = std::shared_ptr<TSPathNode>;

}  // namespace loader
