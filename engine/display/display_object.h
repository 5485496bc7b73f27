#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/display/geometry.h"
#include "engine/system/listener_list.h"

namespace engine {

class Canvas;
class Group;
struct TouchEvent;

/// The nine points of an object's bounds that can be its reference point.
enum class ReferencePoint {
  Center,
  TopLeft,
  TopCenter,
  TopRight,
  CenterLeft,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight,
};

enum class BlendMode { Normal, Add };

/// Something whose life is bound to a display object (a physics body, an animation clock).
class Attachment {
 public:
  virtual ~Attachment() = default;
  /// Called once, when the owning object is removed from the stage.
  virtual void ownerRemoved() = 0;
};

/// A node of the scene graph. Held by shared_ptr; a group owns its children.
/// After removeSelf() the object is inert: readable, never drawn, never back on stage.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  using TouchListener = std::function<bool(const TouchEvent&)>;

  DisplayObject() = default;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;
  virtual ~DisplayObject();

  // Placement in the parent's coordinates; (x, y) is where the reference point sits.
  double x = 0;
  double y = 0;
  double rotation = 0;  ///< degrees, clockwise
  double xScale = 1;
  double yScale = 1;
  double alpha = 1;
  bool isVisible = true;
  bool isHitTestable = false;  ///< hit even when invisible or fully transparent
  BlendMode blendMode = BlendMode::Normal;
  // The reference point in local coordinates: the pivot of rotation and scale.
  double xReference = 0;
  double yReference = 0;
  std::string name;

  /// The group holding this object, or null.
  Group* parent() const { return m_parent; }
  /// Detaches from the parent, tells attachments, drops listeners; children go too.
  void removeSelf();
  bool isRemoved() const { return m_removed; }

  /// Moves the reference point to one of the nine bound points; the object stays in place.
  void setReferencePoint(ReferencePoint point);

  /// Unscaled bounds in the object's own coordinates.
  virtual Bounds localBounds() const = 0;
  double width() const { return localBounds().width(); }
  double height() const { return localBounds().height(); }

  /// Local coordinates to the parent's.
  Affine localTransform() const;
  /// Local coordinates to the stage's (content points).
  Affine contentTransform() const;
  /// Bounds on screen in content points.
  virtual Bounds contentBounds() const;
  Point localToContent(Point p) const { return contentTransform().apply(p); }
  Point contentToLocal(Point p) const { return contentTransform().inverse().apply(p); }

  /// Draws above every sibling.
  void toFront();
  /// Draws below every sibling.
  void toBack();

  /// Adds a touch handler; a handler returning true stops the dispatch.
  ListenerId addTouchListener(TouchListener listener);
  void removeTouchListener(ListenerId id);
  bool hasTouchListeners() const { return !m_touchListeners.empty(); }
  /// Runs the handlers in order until one handles the event; true when one did.
  bool dispatchTouch(const TouchEvent& event);

  /// Binds an attachment to this object's life.
  void attach(std::shared_ptr<Attachment> attachment);
  void detach(const Attachment* attachment);
  /// The first attachment of type T, or null.
  template <class T>
  T* attachment() const {
    for (const auto& a : m_attachments)
      if (auto* t = dynamic_cast<T*>(a.get())) return t;
    return nullptr;
  }

  /// The game state of type T that a module hangs on this object, made on first use.
  /// State lives as long as the object is on stage: removal drops it (it may hold other objects).
  template <class T>
  T& data() {
    if (T* found = findData<T>()) return *found;
    auto slot = std::make_shared<T>();
    T& state = *slot;
    m_data.emplace_back(std::type_index(typeid(T)), std::move(slot));
    return state;
  }
  /// The state of type T, or null when none was made (or the object was removed).
  template <class T>
  T* findData() const {
    for (const auto& [type, slot] : m_data)
      if (type == std::type_index(typeid(T))) return static_cast<T*>(slot.get());
    return nullptr;
  }
  /// Drops the state of type T.
  template <class T>
  void clearData() {
    std::erase_if(m_data, [](const auto& d) { return d.first == std::type_index(typeid(T)); });
  }

  /// Visible and opaque enough to be touched (or forced hit-testable).
  bool canBeHit() const { return isHitTestable || (isVisible && alpha > 0); }
  /// Appends the objects under `content` to `hits`, frontmost first.
  virtual void collectHits(Point content, std::vector<std::shared_ptr<DisplayObject>>& hits);
  /// Draws with the parent's transform and opacity.
  virtual void draw(Canvas& canvas, const Affine& parent, float parentAlpha) const = 0;

 protected:
  /// Extra work of a subclass at removal (a group removes its children).
  virtual void onRemoved() {}

 private:
  friend class Group;
  Group* m_parent = nullptr;
  bool m_removed = false;
  ListenerList<TouchEvent, bool> m_touchListeners;
  std::vector<std::shared_ptr<Attachment>> m_attachments;
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> m_data;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

/// The point of `b` that a reference point names.
Point referencePointOf(const Bounds& b, ReferencePoint point);

}  // namespace engine
