#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/display_object.h"
#include "engine/time/frame_listeners.h"
#include "loader/ts_value.h"

namespace loader {

/// One sprite of a parallax node with its movement ratio.
struct TSParallaxPointObject {
  /// An entry with the ratio, zero positions and no sprite.
  static TSParallaxPointObject initWithRatio(engine::Point ratio) {
    return {{}, ratio, {}, {}, {}};
  }

  engine::DisplayObjectPtr sprite;
  engine::Point ratio;
  engine::Point offset;
  engine::Point initialPosition;
  engine::Point position;  ///< kept, not used for movement
};

/// A layer that moves its sprites by a ratio each: continuously by itself, with sprites that
/// leave one edge of the screen re-entering at the other, or following a position the program
/// sets.
class TSParallaxNode : public std::enable_shared_from_this<TSParallaxNode> {
 public:
  enum Direction { Right = 0, Left = 1, Down = 2, Up = 3 };
  /// Called with a sprite that has just wrapped.
  using MovedListener = std::function<void(const engine::DisplayObjectPtr&)>;

  /// A node subscribed to `frames`; `winSize` is the content area (width in x, height in y).
  /// A node that is not continuous gets speed 1.
  static std::shared_ptr<TSParallaxNode> create(engine::FrameListeners& frames,
                                                engine::Point winSize, std::string uniqueName,
                                                bool isContinuous, int direction, double speed);
  /// The node of a parallax record ("UniqueName", "ContinuousScrolling", "Direction", "Speed");
  /// its "Sprites" are added by the loader, which holds them.
  static std::shared_ptr<TSParallaxNode> initWithDictionary(const Record& record,
                                                            engine::FrameListeners& frames,
                                                            engine::Point winSize);
  TSParallaxNode(const TSParallaxNode&) = delete;
  TSParallaxNode& operator=(const TSParallaxNode&) = delete;
  ~TSParallaxNode();

  /// Adds the sprite at its current position; a null sprite traces and adds nothing.
  void addChild(const engine::DisplayObjectPtr& sprite, engine::Point ratio);
  /// Removes the first entry holding `sprite`.
  void removeChild(const engine::DisplayObject* sprite);
  /// The node's sprites, in order of adding.
  std::vector<engine::DisplayObjectPtr> spritesInNode() const;
  /// Continuous nodes only: the speed, negative values taken as 0.
  void setSpeed(double speed);
  double speed() const { return m_speed; }
  void setPaused(bool paused) { m_paused = paused; }
  bool isPaused() const { return m_paused; }
  /// Nodes that are not continuous only: the position the sprites follow.
  void setPosition(double x, double y);
  void registerSpriteHasMovedToEndListener(MovedListener listener) {
    movedEndListenerSEL = std::move(listener);
  }
  /// Stops listening to frames and drops every entry; the sprites stay.
  void removeSelf();

  /// Width (x) and height (y) of the box around a w × h rectangle centred on the origin and
  /// turned by `angle` radians.
  static engine::Point getBounds(double w, double h, double angle);

  const std::string& uniqueName() const { return m_tsUniqueName; }
  bool isContinuous() const { return m_isContinuous; }
  int direction() const { return m_direction; }
  engine::Point position() const { return m_position; }
  int screenNumberOnTheRight() const { return m_screenNumberOnTheRight; }
  int screenNumberOnTheLeft() const { return m_screenNumberOnTheLeft; }
  int screenNumberOnTheTop() const { return m_screenNumberOnTheTop; }
  int screenNumberOnTheBottom() const { return m_screenNumberOnTheBottom; }
  const std::vector<TSParallaxPointObject>& sprites() const { return m_sprites; }

  MovedListener movedEndListenerSEL;

 private:
  TSParallaxNode(engine::FrameListeners& frames, engine::Point winSize, std::string uniqueName,
                 bool isContinuous, int direction, double speed);

  void enterFrame();
  void countScreens(engine::Point at);
  void repositionPoint(engine::DisplayObject& sprite);
  bool wrap(engine::DisplayObject& sprite, double ew, double eh) const;

  engine::FrameListeners* m_frames;
  engine::ListenerId m_listener = 0;
  std::string m_tsUniqueName;
  bool m_isContinuous;
  int m_direction;
  double m_speed;
  engine::Point m_position;
  bool m_paused = false;
  engine::Point m_winSize;
  int m_screenNumberOnTheRight = 1;
  int m_screenNumberOnTheLeft = 0;
  int m_screenNumberOnTheTop = 0;
  int m_screenNumberOnTheBottom = 0;
  std::vector<TSParallaxPointObject> m_sprites;
};

using TSParallaxNodePtr = std::shared_ptr<TSParallaxNode>;

}  // namespace loader
