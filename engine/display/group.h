#pragma once

#include <memory>
#include <vector>

#include "engine/display/display_object.h"

namespace engine {

/// An ordered list of children; index 0 is drawn first (at the back).
class Group : public DisplayObject {
 public:
  Group() = default;
  ~Group() override;
  /// Puts `child` on top, taking it from its old parent. A removed object is refused.
  void insert(const DisplayObjectPtr& child);
  /// Puts `child` at a 1-based position counted from the back; past the end means on top.
  void insert(int position, const DisplayObjectPtr& child);
  /// Takes `child` out of this group without removing it (it may be inserted elsewhere).
  void remove(const DisplayObjectPtr& child);

  int numChildren() const { return static_cast<int>(m_children.size()); }
  /// The child at a 1-based position from the back, or null.
  DisplayObjectPtr child(int position) const;
  const std::vector<DisplayObjectPtr>& children() const { return m_children; }
  /// 1-based position of `object`, 0 when it is not a child.
  int indexOf(const DisplayObject* object) const;

  /// The union of the children's bounds in this group's coordinates.
  Bounds localBounds() const override;
  Bounds contentBounds() const override;
  /// Children front to back, then the group itself when any child was hit.
  void collectHits(Point content, std::vector<DisplayObjectPtr>& hits) override;
  void draw(Canvas& canvas, const Affine& parent, float parentAlpha) const override;

 protected:
  void onRemoved() override;

 private:
  friend class DisplayObject;
  void detachChild(DisplayObject* child);
  void moveChild(DisplayObject* child, int index);
  std::vector<DisplayObjectPtr> m_children;
};

using GroupPtr = std::shared_ptr<Group>;

}  // namespace engine
