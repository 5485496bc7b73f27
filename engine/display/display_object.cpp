/*
 * Implements what the nodes of the scene graph share: placement, touch handlers, attachments and
 * removal. Local transforms are multiplied up the parent chain to reach stage coordinates, and hit
 * testing goes back through the inverse. Removal is final, and a removed object takes no new
 * listeners or attachments. Objects must be owned by a shared_ptr, because removal, touch dispatch
 * and hit collection call shared_from_this().
 */
#include "engine/display/display_object.h"

#include "engine/display/group.h"

namespace engine {

DisplayObject::~DisplayObject() = default;

void DisplayObject::removeSelf() {
  if (m_removed) return;
  // Keep ourselves alive until the end: the parent may hold the last reference.
  auto self = shared_from_this();
  // Set before any callback runs, so a nested removeSelf() returns at once.
  m_removed = true;
  if (m_parent) m_parent->detachChild(this);
  onRemoved();
  m_touchListeners.clear();
  // Iterating over a local list lets ownerRemoved() call detach() without disturbing the loop.
  auto attachments = std::move(m_attachments);
  m_attachments.clear();
  for (auto& a : attachments) a->ownerRemoved();
  auto data = std::move(m_data);  // released last: a state's destructor may reach back here
  m_data.clear();
}

Point referencePointOf(const Bounds& b, ReferencePoint point) {
  // Empty bounds hold infinities, whose midpoint would be NaN; a childless group gets the origin
  // instead.
  if (b.empty()) return {};
  double cx = (b.xMin + b.xMax) / 2, cy = (b.yMin + b.yMax) / 2;
  switch (point) {
    case ReferencePoint::Center:
      return {cx, cy};
    case ReferencePoint::TopLeft:
      return {b.xMin, b.yMin};
    case ReferencePoint::TopCenter:
      return {cx, b.yMin};
    case ReferencePoint::TopRight:
      return {b.xMax, b.yMin};
    case ReferencePoint::CenterLeft:
      return {b.xMin, cy};
    case ReferencePoint::CenterRight:
      return {b.xMax, cy};
    case ReferencePoint::BottomLeft:
      return {b.xMin, b.yMax};
    case ReferencePoint::BottomCenter:
      return {cx, b.yMax};
    case ReferencePoint::BottomRight:
      return {b.xMax, b.yMax};
  }
  return {cx, cy};
}

void DisplayObject::setReferencePoint(ReferencePoint point) {
  Point ref = referencePointOf(localBounds(), point);
  // Measured with the old pivot, before the fields change. A 100 by 40 rectangle at (50, 20) set
  // to TopLeft gets the reference (-50, -20) and moves x and y to (0, 0), so its centre still
  // lands on (50, 20).
  Point placed = localTransform().apply(ref);
  xReference = ref.x;
  yReference = ref.y;
  x = placed.x;
  y = placed.y;
}

Affine DisplayObject::localTransform() const {
  // Read from right to left: the reference point goes to the origin, scale and rotation act around
  // it, then it is placed at (x, y).
  return Affine::translate(x, y) * Affine::rotate(rotation) * Affine::scale(xScale, yScale) *
         Affine::translate(-xReference, -yReference);
}

Affine DisplayObject::contentTransform() const {
  Affine m = localTransform();
  // An outer transform applies after the inner ones, so it multiplies from the left.
  for (const DisplayObject* p = m_parent; p; p = p->m_parent) m = p->localTransform() * m;
  return m;
}

Bounds DisplayObject::contentBounds() const {
  return transformBounds(contentTransform(), localBounds());
}

void DisplayObject::toFront() {
  // The count is one past the last index once the child is taken out, and moveChild() clamps it.
  if (m_parent) m_parent->moveChild(this, m_parent->numChildren());
}

void DisplayObject::toBack() {
  if (m_parent) m_parent->moveChild(this, 0);
}

ListenerId DisplayObject::addTouchListener(TouchListener listener) {
  if (m_removed) return 0;
  return m_touchListeners.add(std::move(listener));
}

void DisplayObject::removeTouchListener(ListenerId id) {
  m_touchListeners.remove(id);
}

bool DisplayObject::dispatchTouch(const TouchEvent& event) {
  auto self = shared_from_this();  // a handler may drop the last other reference
  return m_touchListeners.dispatchUntilHandled(event);
}

void DisplayObject::attach(std::shared_ptr<Attachment> attachment) {
  // Removal has already passed, so a late attachment is told immediately instead of being kept.
  if (m_removed) {
    attachment->ownerRemoved();
    return;
  }
  m_attachments.push_back(std::move(attachment));
}

void DisplayObject::detach(const Attachment* attachment) {
  std::erase_if(m_attachments, [attachment](const auto& a) { return a.get() == attachment; });
}

void DisplayObject::collectHits(Point content, std::vector<std::shared_ptr<DisplayObject>>& hits) {
  if (!canBeHit()) return;
  if (localBounds().contains(contentToLocal(content))) hits.push_back(shared_from_this());
}

}  // namespace engine
