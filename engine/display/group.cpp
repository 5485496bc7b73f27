/*
 * Keeps an ordered list of children that is drawn first to last, and hit-tested and removed last
 * to first. The list owns the children while each child points back with a raw m_parent, so both
 * sides have to change together. Public positions count from 1, whereas moveChild() takes an index
 * from 0.
 */
#include "engine/display/group.h"

#include <algorithm>

namespace engine {

Group::~Group() {
  // Children held elsewhere outlive the group, and their raw parent pointer would dangle. They are
  // not marked as removed.
  for (auto& c : m_children) c->m_parent = nullptr;
}

void Group::insert(const DisplayObjectPtr& child) {
  insert(numChildren() + 1, child);
}

void Group::insert(int position, const DisplayObjectPtr& child) {
  if (!child || child.get() == this || child->isRemoved() || isRemoved()) return;
  // A cycle would make the walks up the parent chain endless and keep its members alive forever.
  for (const DisplayObject* p = this; p; p = p->parent())
    if (p == child.get()) return;  // a group cannot hold its own ancestor
  // The argument may refer to the very slot in the old parent's list that detaching erases, so a
  // copy keeps the object alive.
  auto keep = child;
  if (child->m_parent) child->m_parent->detachChild(child.get());
  // Computed after detaching, since a move within this group shortens the list. With three
  // children left, position 9 becomes index 3, on top, and position 0 becomes index 0.
  int index = std::clamp(position - 1, 0, numChildren());
  m_children.insert(m_children.begin() + index, keep);
  keep->m_parent = this;
}

void Group::remove(const DisplayObjectPtr& child) {
  if (child && child->m_parent == this) detachChild(child.get());
}

DisplayObjectPtr Group::child(int position) const {
  if (position < 1 || position > numChildren()) return nullptr;
  return m_children[position - 1];
}

int Group::indexOf(const DisplayObject* object) const {
  for (size_t i = 0; i < m_children.size(); ++i)
    if (m_children[i].get() == object) return static_cast<int>(i) + 1;
  return 0;
}

void Group::detachChild(DisplayObject* child) {
  auto it = std::find_if(m_children.begin(), m_children.end(),
                         [child](const auto& c) { return c.get() == child; });
  if (it == m_children.end()) return;
  // Cleared before the erase, which may destroy the child.
  child->m_parent = nullptr;
  m_children.erase(it);
}

void Group::moveChild(DisplayObject* child, int index) {
  int from = indexOf(child) - 1;
  if (from < 0) return;
  auto keep = m_children[from];
  m_children.erase(m_children.begin() + from);
  // The index counts without the moved child: moving A to 1 in A, B, C gives B, A, C.
  index = std::clamp(index, 0, numChildren());
  m_children.insert(m_children.begin() + index, keep);
}

Bounds Group::localBounds() const {
  Bounds b;
  for (const auto& c : m_children) b.add(transformBounds(c->localTransform(), c->localBounds()));
  return b;
}

Bounds Group::contentBounds() const {
  Bounds b;
  // Each child is measured straight in stage coordinates, which avoids boxing an already boxed
  // rotated child again and can give a tighter result than mapping localBounds().
  for (const auto& c : m_children) b.add(c->contentBounds());
  return b;
}

void Group::collectHits(Point content, std::vector<DisplayObjectPtr>& hits) {
  if (!isVisible && !isHitTestable) return;
  size_t before = hits.size();
  auto snapshot = m_children;
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) (*it)->collectHits(content, hits);
  // A group has no area of its own; it follows its children in the list, so they come first.
  if (hits.size() > before) hits.push_back(shared_from_this());
}

void Group::draw(Canvas& canvas, const Affine& parent, float parentAlpha) const {
  if (!isVisible || alpha <= 0) return;
  Affine m = parent * localTransform();
  float a = parentAlpha * static_cast<float>(alpha);
  for (const auto& c : m_children) c->draw(canvas, m, a);
}

void Group::onRemoved() {
  // Removing a group removes everything in it; children go front to back.
  auto children = m_children;
  // Each removeSelf() erases the child from m_children, so the loop needs its own copy.
  for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->removeSelf();
}

}  // namespace engine
